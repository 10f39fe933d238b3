// Text as an AGS4 file holds it: printable ASCII only (the format's first
// rule). Text is read as UTF-8: letters lose their marks (e-acute -> e,
// sharp s -> ss, ae ligature -> ae), common signs get an ASCII spelling
// (degree -> deg, plus-minus -> +/-, en dash -> -, curly quotes -> ' and ",
// micro -> u, Greek letters by name), the tab and a line end (LF, CR LF or
// CR) become a space, a BOM or zero-width space is dropped, and anything
// else (another character, a control character, bytes that are not UTF-8)
// becomes "?".
#pragma once

#include <string>
#include <string_view>

namespace dorvane::ags {

std::string ascii_text(std::string_view utf8);

// True when text is well-formed UTF-8 (no overlong forms, no surrogates).
bool is_utf8(std::string_view text);

}  // namespace dorvane::ags
