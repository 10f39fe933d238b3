// The style sheet of the HTML page: the same layout on screen and on
// paper, one A4 portrait page (186 mm of text width) per test sheet, text
// of 8 pt at least, tables within the page, charts never split.
#pragma once

namespace dorvane::plot {

extern const char* const kPageStyle;

}  // namespace dorvane::plot
