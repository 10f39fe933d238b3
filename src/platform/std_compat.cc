#include "platform/std_compat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace dorvane::fallback {

namespace {

std::to_chars_result copied(char* first, char* last, const std::string& text) {
    if (last - first < static_cast<std::ptrdiff_t>(text.size())) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

}  // namespace

std::to_chars_result to_chars(char* first, char* last, double v, std::chars_format fixed, int precision) {
    if (fixed != std::chars_format::fixed) return {last, std::errc::invalid_argument};
    const int n = std::snprintf(nullptr, 0, "%.*f", precision, v);
    std::string text(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), "%.*f", precision, v);
    text.pop_back();
    return copied(first, last, text);
}

namespace {

bool at(const char* p, const char* last, const char* word) {
    for (; *word; ++p, ++word)
        if (p == last || (*p | 0x20) != *word) return false;
    return true;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::from_chars_result from_chars(const char* first, const char* last, float& v) {
    const char* p = first;
    const bool negative = p < last && *p == '-';
    if (negative) ++p;
    const float sign = negative ? -1.0f : 1.0f;
    if (at(p, last, "inf")) {
        p += at(p, last, "infinity") ? 8 : 3;
        v = sign * std::numeric_limits<float>::infinity();
        return {p, std::errc()};
    }
    if (at(p, last, "nan")) {
        p += 3;
        const char* q = p;
        if (q < last && *q == '(') {
            for (++q; q < last && (is_digit(*q) || ((*q | 0x20) >= 'a' && (*q | 0x20) <= 'z') || *q == '_');) ++q;
            if (q < last && *q == ')') p = q + 1;
        }
        v = std::copysign(std::numeric_limits<float>::quiet_NaN(), sign);
        return {p, std::errc()};
    }
    const char* digits = p;
    bool any = false, nonzero = false;
    for (; p < last && is_digit(*p); ++p) any = true, nonzero |= *p != '0';
    if (p < last && *p == '.')
        for (++p; p < last && is_digit(*p); ++p) any = true, nonzero |= *p != '0';
    if (!any) return {first, std::errc::invalid_argument};
    if (p < last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < last && (*q == '+' || *q == '-')) ++q;
        if (q < last && is_digit(*q)) {
            while (q < last && is_digit(*q)) ++q;
            p = q;
        }
    }
    const float read = std::strtof(std::string(digits, p).c_str(), nullptr);
    if (std::isinf(read) || (read == 0 && nonzero)) return {p, std::errc::result_out_of_range};
    v = sign * read;
    return {p, std::errc()};
}

}  // namespace dorvane::fallback
