#include "records/f_editing.h"

#include "decimal/decimal_digits.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/std_compat.h"

namespace dorvane {

namespace {

using u128 = unsigned __int128;

constexpr uint64_t kPow10[] = {1ull, 10ull, 100ull, 1000ull, 10000ull, 100000ull, 1000000ull,
                               10000000ull, 100000000ull, 1000000000ull};

void fill(char* dst, int w, char c) {
    if (w > 0) std::memset(dst, c, static_cast<size_t>(w));
}

// Non-finite values: one blank, the text, blanks; asterisks when too narrow.
[[gnu::noinline]] void edit_non_finite(char* dst, float v, int w) {
    const char* text = std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity");
    int n = static_cast<int>(std::strlen(text));
    if (w < n + 1) return fill(dst, w, '*');
    fill(dst, w, ' ');
    std::memcpy(dst + 1, text, static_cast<size_t>(n));
}

// |v| * 10^d rounded half away from zero, exactly. Only called when
// |v| < 1e16 and d <= 9, so the scaled value stays far below 2^128.
u128 scaled_rounded(float magnitude, int d) {
    uint32_t bits = bit_cast<uint32_t>(magnitude);
    int biased = static_cast<int>(bits >> 23);
    uint64_t significand = bits & 0x7fffffu;
    int exponent;  // value = significand * 2^exponent
    if (biased == 0) {
        exponent = -149;
    } else {
        significand |= 0x800000u;
        exponent = biased - 150;
    }
    // significand < 2^24 and 10^d < 2^30: the product fits 64 bits.
    uint64_t numerator = significand * kPow10[d];
    if (exponent >= 0) return static_cast<u128>(numerator) << exponent;
    // A value with a fraction: the usual case, all in 64-bit integers.
    int shift = -exponent;
    if (shift > 54) return 0;  // numerator < 2^54 <= 2^(shift-1): below one half
    uint64_t quotient = numerator >> shift;
    uint64_t remainder = numerator & ((uint64_t{1} << shift) - 1);
    uint64_t half = uint64_t{1} << (shift - 1);
    // The exact half-way test, as arithmetic: which way a value rounds is
    // anybody's guess, so a branch on it would be mispredicted half the time.
    return quotient + static_cast<uint64_t>(remainder >= half);
}

// The decimal digits of x, least significant first; returns their count.
template <class Unsigned>
int integer_digits(Unsigned x, char* digits) {
    int n = 0;
    for (; x != 0; x /= 10) digits[n++] = static_cast<char>('0' + static_cast<int>(x % 10));
    return n;
}

// Blanks over the whole field, before the number is written over them: a
// few overlapping word stores instead of a call to fill a handful of bytes.
inline void blank_field(char* dst, int w) {
    static constexpr char kBlanks[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    if (w >= 8) {
        for (int i = 0; i + 8 < w; i += 8) std::memcpy(dst + i, kBlanks, 8);
        std::memcpy(dst + w - 8, kBlanks, 8);
    } else if (w >= 4) {
        std::memcpy(dst, kBlanks, 4);
        std::memcpy(dst + w - 4, kBlanks, 4);
    } else {
        fill(dst, w, ' ');
    }
}

// Taking the digits off two at a time halves the divisions.
using decimal::kDigitPairs;

// Lays out q = |v| * 10^D, already rounded, right-justified in the w
// characters at dst: its digits are taken off from the right (D of them
// after the point) and written from the right end of the field, so neither
// a division by 10^D nor a copy is needed. Asterisks when it does not fit.
// D is a template argument so that the fraction's digits are straight code.
template <int D, class Unsigned>
void lay_out(char* dst, Unsigned q, bool minus, int w) {
    if (D + 1 > w) return fill(dst, w, '*');  // the point and the D digits are never dropped
    blank_field(dst, w);
    char* p = dst + w;
    auto put_one = [&] {
        *--p = static_cast<char>('0' + static_cast<int>(q % 10));
        q /= 10;
    };
    auto put_two = [&] {
        size_t r = static_cast<size_t>(q % 100);
        q /= 100;
        p -= 2;
        p[0] = kDigitPairs[2 * r];
        p[1] = kDigitPairs[2 * r + 1];
    };
    if constexpr (D % 2 != 0) put_one();
    for (int i = 0; i < D / 2; ++i) put_two();
    *--p = '.';
    if (q == 0) {
        // A single 0 before the point when there is room for it beside the sign.
        if (p - dst > (minus ? 1 : 0)) *--p = '0';
    } else {
        for (; q >= 10; put_two())
            if (p - dst < 2) return fill(dst, w, '*');
        if (q != 0) {
            if (p == dst) return fill(dst, w, '*');
            put_one();
        }
    }
    if (minus) {
        if (p == dst) return fill(dst, w, '*');
        *--p = '-';
    }
}

template <class Unsigned>
void lay_out(char* dst, Unsigned q, bool minus, int w, int d) {
    switch (d) {
        case 0: return lay_out<0>(dst, q, minus, w);
        case 1: return lay_out<1>(dst, q, minus, w);
        case 2: return lay_out<2>(dst, q, minus, w);
        case 3: return lay_out<3>(dst, q, minus, w);
        case 4: return lay_out<4>(dst, q, minus, w);
        case 5: return lay_out<5>(dst, q, minus, w);
        case 6: return lay_out<6>(dst, q, minus, w);
        case 7: return lay_out<7>(dst, q, minus, w);
        case 8: return lay_out<8>(dst, q, minus, w);
        default: return lay_out<9>(dst, q, minus, w);  // d <= 9 here
    }
}

// Values of 2^32 or more once scaled: kept apart so that the usual path
// stays small.
[[gnu::noinline]] void lay_out_wide(char* dst, u128 q, bool minus, int w, int d) {
    if (static_cast<uint64_t>(q >> 64) == 0) return lay_out(dst, static_cast<uint64_t>(q), minus, w, d);
    lay_out(dst, q, minus, w, d);
}

// Any field, every width, every value; the fast editing hands it the
// fields it does not take.
[[gnu::noinline]] void edit_f_output_general(char* dst, float v, int w, int d) {
    float magnitude = std::fabs(v);
    // One test keeps the usual values on the usual path: not-a-number,
    // infinities and anything of 1e16 or more (at least 17 integer digits:
    // never fits w <= 16) all fail it.
    if (!(magnitude < 1e16f)) {
        if (!std::isfinite(v)) return edit_non_finite(dst, v, w);
        return fill(dst, w, '*');
    }
    if (w > 40 || d > 9) return fill(dst, w, '*');

    u128 q = scaled_rounded(magnitude, d);
    bool minus = std::signbit(v) && q != 0;
    // The narrowest integer type that holds q: the table values fit 32 bits,
    // where taking digits off costs least.
    if (static_cast<uint64_t>(q >> 32) == 0) return lay_out(dst, static_cast<uint32_t>(q), minus, w, d);
    lay_out_wide(dst, q, minus, w, d);
}

constexpr uint64_t kEightBlanks = 0x2020202020202020;
using decimal::eight_digits;
using decimal::kEightZeros;
using decimal::store8;

// The bytes of a word that stand before byte k (little-endian): k from 0 to 8.
constexpr uint64_t kBytesBefore[9] = {0,
                                      0xffull,
                                      0xffffull,
                                      0xffffffull,
                                      0xffffffffull,
                                      0xffffffffffull,
                                      0xffffffffffffull,
                                      0xffffffffffffffull,
                                      ~0ull};


// 10^D as doubles: exact, as is |v| * 10^D for D <= 7 (24 bits of the
// float times 5^D, below 2^17, fit the 53 of a double).
constexpr double kPow10d[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};

// The usual field (up to 16 characters, up to 7 decimals, at most 8 digits
// once scaled, room for them all) in straight-line code: the digits of
// |v| * 10^D all at once, the point put in by shifting the word, blanks in
// front, then the sign. Everything else (asterisks, the 0 before the point
// left out for want of room, non-finite values) goes the general way. D is
// a template argument, so every mask and offset is a constant.
template <int D>
[[gnu::always_inline]] inline void edit_f_usual(char* end, float v, int w) {
    static_assert(D >= 0 && D <= 7);
    // |v| * 10^D rounded half away from zero is floor(|v| * 10^D + 1/2).
    // The product is exact in a double, and so is the sum whenever the
    // product is 2^-12 or more (its bits and those of 1/2 span at most 53);
    // below that the sum stays under 1 either way. Not-a-number, infinities
    // and values of 10^8 or more once scaled fail the one test.
    const double scaled = std::fabs(static_cast<double>(v)) * kPow10d[D] + 0.5;
    if (!(scaled < 1e8) || std::endian::native != std::endian::little)
        return edit_f_output_general(end - w, v, w, D);
    const uint32_t q = static_cast<uint32_t>(static_cast<int32_t>(scaled));

    const uint64_t digits = eight_digits(q);
    const int significant = 8 - (std::countr_zero(digits) >> 3);  // digits of q; 0 for q = 0
    // -0.4 at F3.0 is " 0.": no sign for a value that rounds to zero.
    const int minus = static_cast<int>(bit_cast<uint32_t>(v) >> 31) & static_cast<int>(q != 0);
    // The digits shown: at least one before the point (a 0 below 1).
    const int shown = std::max(significant, D + 1);
    if (shown + 1 + minus > w) return edit_f_output_general(end - w, v, w, D);

    // The nine characters before end: the eight digits with the point after
    // the first 8 - D of them. The word of the last eight first, then the
    // word of the first eight: the integer digits, the point, the fraction
    // shifted by one byte.
    const uint64_t ascii = digits | kEightZeros;
    if constexpr (D == 0) {
        store8(end - 9, ascii);
        end[-1] = '.';
    } else {
        constexpr uint64_t point = uint64_t{'.'} << (8 * (8 - D));
        store8(end - 8, ascii);
        store8(end - 9, (ascii & kBytesBefore[8 - D]) | ((ascii << 8) & ~kBytesBefore[9 - D]) | point);
    }
    // Blanks over the leading zeros and the rest of the field (w <= 16),
    // then the sign or one more blank just before the digits shown.
    char* start = end - (shown + 1);
    store8(start - 8, kEightBlanks);
    store8(start - 16, kEightBlanks);
    start[-1] = static_cast<char>(' ' + minus * ('-' - ' '));
}

// Any width: fields wider than 16 go the general way.
template <int D>
void edit_f_ending_at(char* end, float v, int w) {
    if (w > 16) return edit_f_output_general(end - w, v, w, D);
    edit_f_usual<D>(end, v, w);
}

void edit_f_general_ending_at(char* end, float v, int w, int d) { edit_f_output_general(end - w, v, w, d); }

}  // namespace

FEditor f_editor(int d) {
    switch (d) {
        case 0: return edit_f_ending_at<0>;
        case 1: return edit_f_ending_at<1>;
        case 2: return edit_f_ending_at<2>;
        case 3: return edit_f_ending_at<3>;
        case 4: return edit_f_ending_at<4>;
        case 5: return edit_f_ending_at<5>;
        case 6: return edit_f_ending_at<6>;
        case 7: return edit_f_ending_at<7>;
        default: return nullptr;
    }
}

void edit_f_output_ending_at(char* end, float v, int w, int d) {
    if (FEditor edit = f_editor(d)) return edit(end, v, w);
    edit_f_general_ending_at(end, v, w, d);
}

// A row of F fields: the editor of each number of decimals inlined, the
// general editing for more than 7.
void edit_f_fields(char* line, const FField* fields, const float* values, size_t n) {
    for (size_t k = n; k-- > 0;) {
        char* end = line + fields[k].end;
        const float v = values[k];
        const int w = fields[k].width;
        switch (fields[k].decimals) {
            case 0: edit_f_usual<0>(end, v, w); break;
            case 1: edit_f_usual<1>(end, v, w); break;
            case 2: edit_f_usual<2>(end, v, w); break;
            case 3: edit_f_usual<3>(end, v, w); break;
            case 4: edit_f_usual<4>(end, v, w); break;
            case 5: edit_f_usual<5>(end, v, w); break;
            case 6: edit_f_usual<6>(end, v, w); break;
            case 7: edit_f_usual<7>(end, v, w); break;
            default: edit_f_general_ending_at(end, v, w, fields[k].decimals);
        }
    }
}

// One field on its own: the general editing, which keeps to its w
// characters (editing from the end would need a copy).
void edit_f_output(char* dst, float v, int w, int d) { edit_f_output_general(dst, v, w, d); }

void edit_i_output(char* dst, int n, int w) {
    char digits[12];
    uint32_t magnitude = n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
    int len = integer_digits(magnitude, digits);
    if (len == 0) digits[len++] = '0';
    if (n < 0) digits[len++] = '-';
    if (len > w) return fill(dst, w, '*');
    fill(dst, w - len, ' ');
    for (int i = 0; i < len; ++i) dst[w - 1 - i] = digits[i];
}

namespace {

bool equals_word(const std::string& s, size_t start, const char* word) {
    size_t n = std::strlen(word);
    if (s.size() - start != n) return false;
    for (size_t i = 0; i < n; ++i) {
        char c = s[start + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

}  // namespace

namespace {

// Powers of ten that are exact in float (5^10 < 2^24).
constexpr float kPow10f[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// The first character at or after p that is not a blank (end if none).
// Numbers sit flush right in their fields, so most of a field is blanks:
// they are passed over eight or four at a time.
inline const char* skip_blanks(const char* p, const char* end) {
    constexpr uint64_t kBlanks8 = 0x2020202020202020;
    for (; end - p >= 8; p += 8) {
        uint64_t word;
        std::memcpy(&word, p, 8);
        if (const uint64_t other = word ^ kBlanks8; other != 0 && std::endian::native == std::endian::little)
            return p + (std::countr_zero(other) >> 3);
        if (word != kBlanks8) break;  // a big-endian machine: the rest one at a time
    }
    if (end - p >= 4) {
        uint32_t word;
        std::memcpy(&word, p, 4);
        if (const uint32_t other = word ^ 0x20202020u; other != 0 && std::endian::native == std::endian::little)
            return p + (std::countr_zero(other) >> 3);
        if (word == 0x20202020u) p += 4;
    }
    while (p != end && *p == ' ') ++p;
    return p;
}

}  // namespace

// The usual field, read without allocating: blanks, an optional sign,
// digits with at most one point, blanks: "  -12.5 ". Its value is m * 10^e;
// when m fits the float significand exactly and 10^|e| is exact in float,
// one float multiplication or division of two exact operands rounds it
// correctly. False for anything else (blanks between the characters, an
// exponent, a word, a comma, a fault): the general reading takes it.
bool read_plain_f_input(std::string_view field, int d, float& out) {
    const char* p = field.data();
    const char* const end = p + field.size();
    auto is_digit = [](char c) { return static_cast<unsigned>(c - '0') < 10u; };
    p = skip_blanks(p, end);
    if (p == end) {  // a blank field: 0 (often a reading's unused or repeated fields)
        out = 0.0f;
        return true;
    }
    bool negative = false;
    if (p != end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    // Up to nine digits cannot overflow 32 bits; more go the general way.
    uint32_t m = 0;
    const char* const first_digit = p;
    for (; p != end && is_digit(*p); ++p) m = m * 10 + static_cast<uint32_t>(*p - '0');
    int digits = static_cast<int>(p - first_digit);
    int exponent = -d;  // without a point the digits are an integer scaled by 10^-d
    if (p != end && *p == '.') {
        const char* const first_fraction = ++p;
        for (; p != end && is_digit(*p); ++p) m = m * 10 + static_cast<uint32_t>(*p - '0');
        exponent = -static_cast<int>(p - first_fraction);
        digits -= exponent;
    }
    while (p != end && *p == ' ') ++p;
    if (p != end || digits > 9) return false;
    if (digits == 0) {  // empty, blank, or only a sign and/or a point
        out = 0.0f;
        return true;
    }
    if (m > (1u << 24) || exponent < -10 || exponent > 10) return false;  // past the exact floats
    float magnitude = static_cast<float>(m);  // exact
    magnitude = exponent >= 0 ? magnitude * kPow10f[exponent] : magnitude / kPow10f[-exponent];
    out = negative ? -magnitude : magnitude;
    return true;
}

bool edit_f_input(std::string_view field, int d, float& out) {
    if (read_plain_f_input(field, d, out)) return true;
    // Blanks are ignored wherever they stand.
    std::string s;
    s.reserve(field.size());
    for (char c : field)
        if (c != ' ') s.push_back(c);
    if (s.empty()) {
        out = 0.0f;
        return true;
    }

    size_t i = 0;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') {
        negative = s[i] == '-';
        ++i;
    }
    if (equals_word(s, i, "infinity")) {
        out = negative ? -INFINITY : INFINITY;
        return true;
    }
    if (equals_word(s, i, "nan")) {
        out = NAN;
        return true;
    }

    std::string mantissa;  // digits only
    int point_position = -1;  // digits before the point, when there is one
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            mantissa.push_back(c);
        } else if (c == '.' && point_position < 0) {
            point_position = static_cast<int>(mantissa.size());
        } else {
            break;
        }
    }
    long long exponent = 0;
    bool has_exponent = i < s.size();
    if (has_exponent) {
        if (s[i] != 'E' && s[i] != 'e') return false;
        ++i;
        bool exponent_negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            exponent_negative = s[i] == '-';
            ++i;
        }
        if (i == s.size()) return false;
        for (; i < s.size(); ++i) {
            if (s[i] < '0' || s[i] > '9') return false;
            if (exponent < 100000000) exponent = exponent * 10 + (s[i] - '0');  // saturates
        }
        if (exponent_negative) exponent = -exponent;
    }
    if (mantissa.empty()) {  // only a sign and/or a point reads as 0
        out = 0.0f;
        return !has_exponent;
    }
    // Without a point the digits are an integer scaled by 10^-d.
    if (point_position < 0) exponent -= d;
    else exponent -= static_cast<long long>(mantissa.size()) - point_position;

    std::string text = (negative ? "-" : "") + mantissa + "e" + std::to_string(exponent);
    errno = 0;
    out = std::strtof(text.c_str(), nullptr);  // correctly rounded to float
    return true;
}

}  // namespace dorvane
