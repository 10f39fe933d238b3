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

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

namespace {

// The row editing scales and rounds its fields four at a time, the digits
// of all four taken in one pass, then lays out each by itself with the
// constants of its number of decimals from tables.

// 10^d for the scaling, for every d a field can hold: not-a-number past 7
// decimals, so that such a field fails the test of the usual field.
constexpr auto kRowScale = [] {
    std::array<double, 256> scale{};
    for (size_t d = 0; d < scale.size(); ++d) scale[d] = d < 8 ? kPow10d[d] : __builtin_nan("");
    return scale;
}();

// The nine characters before a field's end are its eight digits with the
// point after 8 - d of them. They are stored as two words: the digits at
// end - 9 (only the first stays) and then, at end - 8, the word of the last
// eight characters: digits 1 to 7 - d, the point, digits 8 - d to 7.
struct PointWord {
    uint64_t before;  // bytes taken from the digits moved down one byte
    uint64_t after;   // bytes taken from the digits where they are
    uint64_t point;   // the point in its byte
};
constexpr auto kPointWords = [] {
    std::array<PointWord, 8> words{};
    for (int d = 0; d < 8; ++d) {
        const int at = 7 - d;  // the point's byte in the word at end - 8
        const uint64_t below = at == 0 ? 0 : ~uint64_t{0} >> (8 * (8 - at));
        const uint64_t through = at == 7 ? ~uint64_t{0} : ~uint64_t{0} >> (8 * (7 - at));
        words[static_cast<size_t>(d)] = {below, ~through, uint64_t{'.'} << (8 * at)};
    }
    return words;
}();

// Four fields of a row scaled and rounded as edit_f_usual does it: the
// digits of each q, as eight_digits gives them, into digits[0..3]; whether
// each is usual and negative, one bit a field (bits 0 to 3).
struct ScaledQuad {
    int usual;
    int negative;
};

#if defined(__SSE2__)
// The four in the lanes of vector registers: the scaling in two registers
// of two doubles, each q split by 10^4 in two multiplications of two lanes
// each, then the split by 100 and by 10 of all eight halves in one
// register, by multiplying with reciprocals. A field that is not usual
// leaves whatever digits in its lane.
inline ScaledQuad scale_quad(const float* values, const FField* fields, uint64_t* digits) {
    const __m128 v = _mm_loadu_ps(values);
    const __m128d abs_mask = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffff));
    const __m128d half = _mm_set1_pd(0.5);
    const __m128d scaled_01 =
        _mm_add_pd(_mm_mul_pd(_mm_and_pd(_mm_cvtps_pd(v), abs_mask),
                              _mm_setr_pd(kRowScale[fields[0].decimals], kRowScale[fields[1].decimals])),
                   half);
    const __m128d scaled_23 =
        _mm_add_pd(_mm_mul_pd(_mm_and_pd(_mm_cvtps_pd(_mm_movehl_ps(v, v)), abs_mask),
                              _mm_setr_pd(kRowScale[fields[2].decimals], kRowScale[fields[3].decimals])),
                   half);
    const __m128d limit = _mm_set1_pd(1e8);
    const int usual =
        _mm_movemask_pd(_mm_cmplt_pd(scaled_01, limit)) | _mm_movemask_pd(_mm_cmplt_pd(scaled_23, limit)) << 2;
    const __m128i x = _mm_unpacklo_epi64(_mm_cvttpd_epi32(scaled_01), _mm_cvttpd_epi32(scaled_23));
    const __m128i magic = _mm_set1_epi32(static_cast<int>(0xd1b71759u));
    const __m128i high_02 = _mm_srli_epi64(_mm_mul_epu32(x, magic), 45);
    const __m128i high_13 = _mm_srli_epi64(_mm_mul_epu32(_mm_srli_epi64(x, 32), magic), 45);
    const __m128i high = _mm_or_si128(high_02, _mm_slli_epi64(high_13, 32));  // q / 10^4, one 32-bit lane each
    // high * 10^4 from the low 16 bits of each lane (high < 10^4 in a usual lane)
    const __m128i low = _mm_sub_epi32(x, _mm_madd_epi16(high, _mm_set1_epi32(10000)));
    const __m128i quads = _mm_packs_epi32(_mm_unpacklo_epi32(high, low), _mm_unpackhi_epi32(high, low));
    __m128i hundred = _mm_set1_epi16(100);
    __m128i ten = _mm_set1_epi16(10);
    // 100 and 10 kept opaque: the compiler would otherwise trade each of
    // the two multiplications for a longer chain of shifts and additions.
    asm("" : "+x"(hundred), "+x"(ten));
    const __m128i hundreds = _mm_srli_epi16(_mm_mulhi_epu16(quads, _mm_set1_epi16(10486)), 4);
    const __m128i rest = _mm_sub_epi16(quads, _mm_mullo_epi16(hundreds, hundred));
    const __m128i tenth = _mm_set1_epi16(6554);  // lane / 10 for lane < 100
    const __m128i pairs_01 = _mm_unpacklo_epi16(hundreds, rest);
    const __m128i pairs_23 = _mm_unpackhi_epi16(hundreds, rest);
    const __m128i tens_01 = _mm_mulhi_epu16(pairs_01, tenth);
    const __m128i tens_23 = _mm_mulhi_epu16(pairs_23, tenth);
    const __m128i units_01 = _mm_sub_epi16(pairs_01, _mm_mullo_epi16(tens_01, ten));
    const __m128i units_23 = _mm_sub_epi16(pairs_23, _mm_mullo_epi16(tens_23, ten));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(digits), _mm_or_si128(tens_01, _mm_slli_epi16(units_01, 8)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(digits + 2), _mm_or_si128(tens_23, _mm_slli_epi16(units_23, 8)));
    return {usual, _mm_movemask_ps(v)};
}
#else
inline ScaledQuad scale_quad(const float* values, const FField* fields, uint64_t* digits) {
    ScaledQuad quad{0, 0};
    for (int i = 0; i < 4; ++i) {
        const double scaled = std::fabs(static_cast<double>(values[i])) * kRowScale[fields[i].decimals] + 0.5;
        digits[i] = 0;
        if (scaled < 1e8) {
            digits[i] = eight_digits(static_cast<uint32_t>(static_cast<int32_t>(scaled)));
            quad.usual |= 1 << i;
        }
        quad.negative |= static_cast<int>(std::signbit(values[i])) << i;
    }
    return quad;
}
#endif

// Fifteen blanks and the sign: a blank, or a minus.
constexpr char kBlanksThenSign[2][16] = {{' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '},
                                         {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', ' ', '-'}};

// One field of a row, scaled already: the layout of edit_f_usual with the
// constants of d from a table.
[[gnu::always_inline]] inline void lay_out_scaled_field(char* line, const FField& field, float v, uint64_t digits,
                                                        int usual, int negative) {
    char* const end = line + field.end;
    const int w = field.width;
    const int d = field.decimals;
    const int significant = 8 - (std::countr_zero(digits | uint64_t{1} << 63) >> 3);
    const int minus = negative & static_cast<int>(digits != 0);
    const int shown = std::max(significant, d + 1);
    if (usual == 0 || shown + 1 + minus > w) return edit_f_output_general(end - w, v, w, d);
    const uint64_t ascii = digits | kEightZeros;
    const PointWord& pw = kPointWords[static_cast<size_t>(d)];
    store8(end - 9, ascii);
    store8(end - 8, ((ascii >> 8) & pw.before) | (ascii & pw.after) | pw.point);
    // Blanks over the leading zeros and the rest of the field, the last of
    // them the sign: one store of sixteen.
    std::memcpy(end - (shown + 1) - 16, kBlanksThenSign[minus], 16);
}

// The most fields scaled before any of them is laid out.
constexpr size_t kScaledAhead = 64;

// Up to kScaledAhead fields of a row: all scaled first, four at a time, in
// a loop of its own (the scaling is a long chain of dependent steps, and
// with the layout's stores out of the way the chains of several groups
// overlap), then laid out from the last to the first.
void edit_scaled_ahead(char* line, const FField* fields, const float* values, size_t n) {
    uint64_t digits[kScaledAhead + 3];  // room for a last group of four
    uint64_t usual = 0;
    uint64_t negative = 0;
    size_t k = 0;
    for (; k + 4 <= n; k += 4) {
        const ScaledQuad quad = scale_quad(values + k, fields + k, digits + k);
        usual |= static_cast<uint64_t>(quad.usual) << k;
        negative |= static_cast<uint64_t>(quad.negative) << k;
    }
    if (const size_t left = n - k; left != 0) {  // the last one to three, in a group filled up with zeros
        float rest_values[4] = {values[k], 0.0f, 0.0f, 0.0f};
        FField rest_fields[4] = {fields[k], {}, {}, {}};
        if (left > 1) {
            rest_values[1] = values[k + 1];
            rest_fields[1] = fields[k + 1];
        }
        if (left > 2) {
            rest_values[2] = values[k + 2];
            rest_fields[2] = fields[k + 2];
        }
        const ScaledQuad quad = scale_quad(rest_values, rest_fields, digits + k);
        usual |= static_cast<uint64_t>(quad.usual) << k;
        negative |= static_cast<uint64_t>(quad.negative) << k;
    }
    for (size_t i = n; i-- > 0;)
        lay_out_scaled_field(line, fields[i], values[i], digits[i], static_cast<int>((usual >> i) & 1),
                             static_cast<int>((negative >> i) & 1));
}

}  // namespace

// A row of F fields, laid out from the last to the first, so that each is
// still edited after the field behind it: a longer row in pieces of
// kScaledAhead fields, the last piece first.
void edit_f_fields(char* line, const FField* fields, const float* values, size_t n) {
    for (size_t end = n; end > 0;) {
        const size_t begin = end > kScaledAhead ? end - kScaledAhead : 0;
        edit_scaled_ahead(line, fields + begin, values + begin, end - begin);
        end = begin;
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
