// Text made valid UTF-8 for an export that has no way to escape a byte:
// each ill-formed sequence (the longest start of one that could still have
// become a character) becomes U+FFFD, as the JSON export replaces it, and
// so does a control character other than the tab, which the JSON export
// escapes and the page replaces.
#pragma once

#include <string>
#include <string_view>

namespace dorvane {

void append_valid_utf8(std::string& out, std::string_view text);

}  // namespace dorvane
