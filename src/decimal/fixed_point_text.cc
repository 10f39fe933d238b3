#include "decimal/fixed_point_text.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "decimal/decimal_digits.h"
#include "platform/std_compat.h"

namespace dorvane::decimal {

namespace {

using u128 = unsigned __int128;

constexpr uint64_t kPow10[] = {1ull,         10ull,         100ull,         1000ull,
                               10000ull,     100000ull,     1000000ull,     10000000ull,
                               100000000ull, 1000000000ull, 10000000000ull, 100000000000ull};

// Values the exact integer arithmetic below does not take: what snprintf
// writes is the text by definition.
[[gnu::noinline]] char* write_by_snprintf(char* out, double v, int decimals) {
    const int n = std::snprintf(out, static_cast<size_t>(fixed_point_room(decimals)), "%.*f", decimals, v);
    return out + n;
}

// The integer part, then the point and D decimals.
template <int D>
char* write_parts(char* out, uint64_t integer_part, uint64_t fraction) {
    out = write_integer(out, integer_part);
    if constexpr (D == 0) {
        return out;
    } else {
        *out++ = '.';
        write_digits_ending_at(out + D, fraction, D);
        return out + D;
    }
}

// q / 10^D with its D decimals, for q < 10^8: the eight digits of q at
// once, the leading zeros of the integer part dropped (one digit stays), the
// point put before the last D. Writes up to eight bytes past the text's
// start, within the room the caller gave.
template <int D>
char* write_eight(char* out, uint64_t q) {
    const uint64_t digits = eight_digits(static_cast<uint32_t>(q));
    const int zeros = digits == 0 ? 8 : std::countr_zero(digits) >> 3;  // leading zero characters
    const int skip = zeros < 7 - D ? zeros : 7 - D;
    const uint64_t text = (digits | kEightZeros) >> (8 * skip);
    store8(out, text);
    const int integer_digits = 8 - D - skip;
    const uint64_t fraction = text >> (8 * integer_digits);  // the D decimals in the low bytes
    out[integer_digits] = '.';
    std::memcpy(out + integer_digits + 1, &fraction, D);
    return out + integer_digits + 1 + D;
}

// q * 2^-shift rounded to an integer, a remainder of exactly one half
// going to the even neighbour; q is below 2^(bits - 1), so a shift by all
// its bits leaves less than one half.
template <class Unsigned>
Unsigned shifted_half_even(Unsigned q, int shift) {
    constexpr int kBits = static_cast<int>(sizeof(Unsigned)) * 8;
    if (shift >= kBits) return 0;
    if (shift <= 0) return q;
    const Unsigned remainder = q & ((Unsigned{1} << shift) - 1);
    const Unsigned half = Unsigned{1} << (shift - 1);
    q >>= shift;
    if (remainder > half || (remainder == half && (q & 1) != 0)) ++q;
    return q;
}

// |v| = m * 2^-shift with m < 2^53: |v| * 10^D rounded to an integer, the
// remainder exactly one half going to the even neighbour, as glibc rounds
// the exact binary value in the default mode. m * 10^D < 2^90 is exact in
// 128 bits. D is a template argument: the divisions by 10^D are constant.
template <int D>
char* write_scaled(char* out, uint64_t m, int shift) {
    if constexpr (D <= 3) {
        // m * 10^D < 2^63: the same rounding in 64 bits (the charts' many
        // coordinates have 2 decimals).
        const uint64_t q = shifted_half_even(m * kPow10[D], shift);
        if constexpr (D >= 1) {
            if (q < 100000000) return write_eight<D>(out, q);
        }
        return write_parts<D>(out, q / kPow10[D], q % kPow10[D]);
    }
    const u128 q = shifted_half_even(static_cast<u128>(m) * kPow10[D], shift);
    // The usual value fits 64 bits, where dividing by a constant is cheap.
    uint64_t integer_part, fraction;
    if (static_cast<uint64_t>(q >> 64) == 0) {
        integer_part = static_cast<uint64_t>(q) / kPow10[D];
        fraction = static_cast<uint64_t>(q) % kPow10[D];
    } else {
        integer_part = static_cast<uint64_t>(q / kPow10[D]);  // below 2^53
        fraction = static_cast<uint64_t>(q % kPow10[D]);
    }
    return write_parts<D>(out, integer_part, fraction);
}

}  // namespace

char* write_fixed_point(char* out, double v, int decimals) {
    const uint64_t bits = bit_cast<uint64_t>(v);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    decimals = decimals < 0 ? 0 : decimals > 100 ? 100 : decimals;
    // From 2^53 on (and for infinities and NaN), and past 11 decimals.
    if (biased >= 1023 + 53 || decimals > 11) return write_by_snprintf(out, v, decimals);
    uint64_t m = bits & ((uint64_t{1} << 52) - 1);
    int shift = 1074;
    if (biased != 0) {
        m |= uint64_t{1} << 52;
        shift = 1075 - biased;  // at least 0 here
    }
    if (bits >> 63) *out++ = '-';  // -0.0 and negative values that round to 0 keep their sign
    switch (decimals) {
        case 0: return write_scaled<0>(out, m, shift);
        case 1: return write_scaled<1>(out, m, shift);
        case 2: return write_scaled<2>(out, m, shift);
        case 3: return write_scaled<3>(out, m, shift);
        case 4: return write_scaled<4>(out, m, shift);
        case 5: return write_scaled<5>(out, m, shift);
        case 6: return write_scaled<6>(out, m, shift);
        case 7: return write_scaled<7>(out, m, shift);
        case 8: return write_scaled<8>(out, m, shift);
        case 9: return write_scaled<9>(out, m, shift);
        case 10: return write_scaled<10>(out, m, shift);
        default: return write_scaled<11>(out, m, shift);
    }
}

char* write_two_decimals(char* out, double v) {
    // The steps of write_fixed_point and write_scaled<2> for such a value:
    // |v| * 100 rounds to below 10^8.
    const uint64_t bits = bit_cast<uint64_t>(v);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    uint64_t m = bits & ((uint64_t{1} << 52) - 1);
    int shift = 1074;
    if (biased != 0) {
        m |= uint64_t{1} << 52;
        shift = 1075 - biased;
    }
    if (bits >> 63) *out++ = '-';
    return write_eight<2>(out, shifted_half_even(m * kPow10[2], shift));
}

void append_fixed_point(std::string& out, double v, int decimals) {
    char text[fixed_point_room(100)];
    out.append(text, write_fixed_point(text, v, decimals));
}

}  // namespace dorvane::decimal
