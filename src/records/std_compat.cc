#include "records/std_compat.h"

#include <cmath>
#include <cstdint>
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

// Digits d1 d2 ... dn meaning d1.d2...dn x 10^exponent.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// printf's %.*e is the correctly rounded decimal (a tie to even) in the C
// libraries of both builds, as strtof is the correctly rounded float.
Decimal rounded(float v, int digits) {
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(v));
    Decimal d;
    const char* e = std::strchr(text, 'e');
    for (const char* p = text; p < e; ++p)
        if (*p != '.') d.digits.push_back(*p);
    d.exponent = std::atoi(e + 1);
    return d;
}

float read_back(const Decimal& d) {
    const std::string text = d.digits + "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
    return std::strtof(text.c_str(), nullptr);
}

// The neighbour of d one unit in its last digit up or down (same length).
Decimal neighbour(Decimal d, bool up) {
    std::string& s = d.digits;
    size_t i = s.size();
    if (up) {
        while (i > 0 && s[i - 1] == '9') s[--i] = '0';
        if (i == 0) {
            s.insert(s.begin(), '1');
            s.pop_back();
            ++d.exponent;
        } else {
            ++s[i - 1];
        }
    } else {
        while (i > 0 && s[i - 1] == '0') s[--i] = '9';
        --s[i - 1];  // d is never zero
        if (s[0] == '0') {
            s.erase(s.begin());
            s.push_back('9');
            --d.exponent;
        }
    }
    return d;
}

// The shortest decimal that reads back to v (> 0, finite), the nearest to
// v among those. Where the interval that reads back to v is even about v,
// the nearest decimal of n digits is inside it if any is, and then for
// every larger n too: the least such n is searched by halves. Where it is
// lopsided (a power of two) the other neighbour of v can be the only one
// inside, and n goes up one at a time.
Decimal shortest(float v) {
    const uint32_t bits = bit_cast<uint32_t>(v);
    if ((bits & 0x7fffffu) != 0 || (bits >> 23) <= 1) {
        int low = 1, high = 9;  // nine digits always read back
        while (low < high) {
            const int n = (low + high) / 2;
            if (read_back(rounded(v, n)) == v) high = n;
            else low = n + 1;
        }
        return rounded(v, low);
    }
    for (int n = 1;; ++n) {
        const Decimal nearest = rounded(v, n);
        if (read_back(nearest) == v) return nearest;
        const bool below = std::strtod((nearest.digits + "e" + std::to_string(nearest.exponent - n + 1)).c_str(),
                                       nullptr) < static_cast<double>(v);
        const Decimal other = neighbour(nearest, below);
        if (read_back(other) == v) return other;
    }
}

}  // namespace

std::to_chars_result to_chars(char* first, char* last, float v) {
    std::string text = std::signbit(v) ? "-" : "";
    const float magnitude = std::fabs(v);
    if (std::isnan(v)) return copied(first, last, text + "nan");
    if (std::isinf(v)) return copied(first, last, text + "inf");
    if (magnitude == 0) return copied(first, last, text + "0");

    Decimal d = shortest(magnitude);
    while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
    const int n = static_cast<int>(d.digits.size());
    const int x = d.exponent;
    const int last_place = x - n + 1;  // power of ten of the last digit

    std::string scientific = d.digits.substr(0, 1);
    if (n > 1) scientific += "." + d.digits.substr(1);
    const std::string exponent = std::to_string(std::abs(x));
    scientific += std::string(x < 0 ? "e-" : "e+") + (exponent.size() < 2 ? "0" : "") + exponent;

    int fixed_length;
    std::string fixed;
    if (last_place >= 0) {
        fixed_length = n + last_place;
    } else if (x >= 0) {
        fixed_length = n + 1;
        fixed = d.digits.substr(0, static_cast<size_t>(x) + 1) + "." + d.digits.substr(static_cast<size_t>(x) + 1);
    } else {
        fixed_length = n + 1 - x;
        fixed = "0." + std::string(static_cast<size_t>(-x - 1), '0') + d.digits;
    }
    if (fixed_length > static_cast<int>(scientific.size())) return copied(first, last, text + scientific);
    if (last_place >= 0) {
        // An integer: its exact value, as printf's %.0f writes it.
        char whole[48];
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(magnitude));
        fixed = whole;
    }
    return copied(first, last, text + fixed);
}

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
