#include "ags/decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "platform/std_compat.h"

namespace dorvane::ags {

namespace {

// Beyond any double: a text with a larger exponent is not taken as a number
// (it would ask for hundreds of thousands of digits).
constexpr int kLargestExponent = 400;

bool is_digit(char c) { return c >= '0' && c <= '9'; }

Decimal normalised(bool negative, std::string digits, int exponent) {
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return {};  // zero carries no sign
    digits.erase(0, first);
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    return {negative, std::move(digits), exponent};
}

// Adds one to a string of digits ("" counts as 0).
void increment(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// v rounded half away from zero to a multiple of 10^place: the digits of
// the multiple. The value is exact, so the first digit dropped decides:
// 5 or more is at least half a unit, a tie included.
std::string rounded_digits(const Decimal& v, int place) {
    const int n = static_cast<int>(v.digits.size());
    if (place <= v.exponent) return v.digits + std::string(static_cast<size_t>(v.exponent - place), '0');
    const int kept = n - (place - v.exponent);
    std::string out = kept > 0 ? v.digits.substr(0, static_cast<size_t>(kept)) : "";
    if (kept >= 0 && v.digits[static_cast<size_t>(kept)] >= '5') increment(out);
    return out.empty() ? "0" : out;
}

// The text of digits x 10^place: integer digits, then the point and -place
// decimals when place is negative. A value that rounded to zero has no sign.
std::string text_of(bool negative, std::string digits, int place) {
    const size_t first = digits.find_first_not_of('0');
    digits.erase(0, first == std::string::npos ? digits.size() - 1 : first);
    std::string out = negative && digits != "0" ? "-" : "";
    if (place >= 0) {
        out += digits;
        if (digits != "0") out.append(static_cast<size_t>(place), '0');
        return out;
    }
    const size_t places = static_cast<size_t>(-place);
    if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
    const size_t whole = digits.size() - places;
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

}  // namespace

Decimal Decimal::exact(double v) {
    if (!std::isfinite(v)) throw std::invalid_argument("Decimal::exact: not a finite number");
    // A double's exact value has at most 1074 decimals and 309 integer
    // digits; with that many decimals the fixed form is not rounded at all.
    std::array<char, 1400> text;
    const auto end = charconv::to_chars(text.data(), text.data() + text.size(), v, std::chars_format::fixed, 1074);
    return *parse(std::string_view(text.data(), static_cast<size_t>(end.ptr - text.data())));
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::string digits;
    std::optional<size_t> point;  // digits before the point
    for (; i < text.size(); ++i) {
        if (is_digit(text[i])) digits.push_back(text[i]);
        else if (text[i] == '.' && !point) point = digits.size();
        else break;
    }
    if (digits.empty()) return std::nullopt;
    int exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool below = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (i == text.size() || !is_digit(text[i])) return std::nullopt;
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), exponent);
        if (error != std::errc()) return std::nullopt;
        if (below) exponent = -exponent;
        i = static_cast<size_t>(end - text.data());
    }
    if (i != text.size() || exponent > kLargestExponent || exponent < -kLargestExponent) return std::nullopt;
    const size_t decimals = digits.size() - point.value_or(digits.size());
    return normalised(negative, std::move(digits), exponent - static_cast<int>(decimals));
}

std::string fixed_places(const Decimal& v, int places) {
    return text_of(v.negative, rounded_digits(v, -places), -places);
}

std::string significant_figures(const Decimal& v, int figures) {
    if (v.digits == "0") return "0";
    const int leading = v.exponent + static_cast<int>(v.digits.size()) - 1;  // place of the first digit
    int place = leading - figures + 1;
    std::string digits = rounded_digits(v, place);
    // Rounded up to the next power of ten (9.96 -> 10.0): one figure fewer
    // behind it, so that the text still has `figures` significant figures.
    if (static_cast<int>(digits.size()) > figures) {
        digits.pop_back();
        ++place;
    }
    return text_of(v.negative, std::move(digits), place);
}

}  // namespace dorvane::ags
