#include "export/valid_utf8.h"

namespace dorvane {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Length of the sequence a lead byte starts and the range of its second
// byte (well-formed UTF-8: no overlong forms, no surrogates, nothing past
// U+10FFFF); 0 for a byte that starts none.
struct Lead {
    int length;
    unsigned char lo, hi;
};

Lead lead_of(unsigned char c) {
    if (c >= 0xC2 && c <= 0xDF) return {2, 0x80, 0xBF};
    if (c == 0xE0) return {3, 0xA0, 0xBF};
    if (c == 0xED) return {3, 0x80, 0x9F};
    if (c >= 0xE1 && c <= 0xEF) return {3, 0x80, 0xBF};
    if (c == 0xF0) return {4, 0x90, 0xBF};
    if (c >= 0xF1 && c <= 0xF3) return {4, 0x80, 0xBF};
    if (c == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

}  // namespace

void append_valid_utf8(std::string& out, std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t') || c == 0x7F) out += kReplacement;
            else out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        const Lead lead = lead_of(c);
        size_t n = 1;  // bytes that still fit a well-formed sequence
        while (lead.length > 0 && n < static_cast<size_t>(lead.length) && i + n < text.size()) {
            const unsigned char b = static_cast<unsigned char>(text[i + n]);
            const bool fits = n == 1 ? b >= lead.lo && b <= lead.hi : b >= 0x80 && b <= 0xBF;
            if (!fits) break;
            ++n;
        }
        if (lead.length > 0 && n == static_cast<size_t>(lead.length)) out.append(text.substr(i, n));
        else out += kReplacement;
        i += n;
    }
}

}  // namespace dorvane
