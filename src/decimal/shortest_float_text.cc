#include "decimal/shortest_float_text.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "decimal/decimal_digits.h"
#include "platform/std_compat.h"

namespace dorvane::decimal {

namespace {

using u128 = unsigned __int128;

// floor(e log10 2), floor(log10(3/4 2^e)) and floor(e log2 10), exact for
// every exponent a float has (fixed-point approximations of the logarithms).
constexpr int floor_log10_pow2(int e) { return static_cast<int>((int64_t{e} * 661971961083) >> 41); }
constexpr int floor_log10_three_quarters_pow2(int e) {
    return static_cast<int>((int64_t{e} * 661971961083 - 274743187321) >> 41);
}
constexpr int floor_log2_pow10(int e) { return static_cast<int>((int64_t{e} * 913124641741) >> 38); }

// A 256-bit unsigned integer, only as wide and as fast as building the
// table below at compile time needs.
struct Wide {
    std::array<uint32_t, 8> limb{};  // least significant first

    constexpr void times10() {
        uint64_t carry = 0;
        for (uint32_t& l : limb) {
            carry += uint64_t{l} * 10;
            l = static_cast<uint32_t>(carry);
            carry >>= 32;
        }
    }
    constexpr int bit_length() const {
        for (int i = 7; i >= 0; --i)
            if (limb[static_cast<size_t>(i)] != 0) return 32 * i + 32 - std::countl_zero(limb[static_cast<size_t>(i)]);
        return 0;
    }
    constexpr bool bit(int i) const { return (limb[static_cast<size_t>(i / 32)] >> (i % 32)) & 1u; }
    constexpr void twice() {
        for (int i = 7; i > 0; --i)
            limb[static_cast<size_t>(i)] = (limb[static_cast<size_t>(i)] << 1) | (limb[static_cast<size_t>(i - 1)] >> 31);
        limb[0] <<= 1;
    }
    constexpr bool at_least(const Wide& o) const {
        for (int i = 7; i >= 0; --i)
            if (limb[static_cast<size_t>(i)] != o.limb[static_cast<size_t>(i)])
                return limb[static_cast<size_t>(i)] > o.limb[static_cast<size_t>(i)];
        return true;
    }
    constexpr void subtract(const Wide& o) {
        int64_t borrow = 0;
        for (size_t i = 0; i < 8; ++i) {
            int64_t d = int64_t{limb[i]} - o.limb[i] - borrow;
            borrow = d < 0 ? 1 : 0;
            limb[i] = static_cast<uint32_t>(d + (borrow << 32));
        }
    }
};

// The powers of ten 10^e for e from kMin to kMax, each as the integer part
// of 10^e 2^(bits - 1 - floor_log2_pow10(e)), the bits leading bits of
// 10^e, plus one when always_up or when that integer part is not exact.
// Built in few steps, as compilers bound the work of a constant expression.
template <int kMin, int kMax>
constexpr std::array<uint64_t, kMax - kMin + 1> powers_of_ten(int bits, bool always_up) {
    std::array<uint64_t, kMax - kMin + 1> table{};
    Wide power;  // 10^e, e = 0, 1, ...
    power.limb[0] = 1;
    for (int e = 0; e <= kMax; ++e, power.times10()) {
        uint64_t g = 0;  // the leading bits
        const int top = power.bit_length() - 1;
        for (int i = top, n = 0; n < bits; --i, ++n) g = (g << 1) | (i >= 0 && power.bit(i) ? 1 : 0);
        bool below = false;  // a bit set below those
        for (int i = top - bits; i >= 0; --i) below = below || power.bit(i);
        table[static_cast<size_t>(e - kMin)] = g + (always_up || below ? 1 : 0);
    }
    Wide divisor;  // 10^-e, e = -1, -2, ...
    divisor.limb[0] = 1;
    for (int e = -1; e >= kMin; --e) {
        divisor.times10();
        // 2^m / 10^-e with m = bits - 1 - floor_log2_pow10(e), a quotient of
        // the given bits, one at a time from 2^(m - bits), which is below the
        // divisor; never exact (10^-e has the factor 5).
        const int m = bits - 1 - floor_log2_pow10(e);
        Wide rest;
        rest.limb[static_cast<size_t>((m - bits) / 32)] = 1u << ((m - bits) % 32);
        uint64_t g = 0;
        for (int n = 0; n < bits; ++n) {
            rest.twice();
            g <<= 1;
            if (rest.at_least(divisor)) {
                rest.subtract(divisor);
                g |= 1;
            }
        }
        table[static_cast<size_t>(e - kMin)] = g + 1;
    }
    return table;
}

// The powers of ten a float needs, 10^e for e from -31 to 45, each as
// floor(10^e 2^(62 - floor_log2_pow10(e))) + 1: 63 bits, a little above
// the true value.
constexpr int kMinPower = -31;
constexpr int kMaxPower = 45;
constexpr auto kPow10Above = powers_of_ten<kMinPower, kMaxPower>(63, true);
static_assert(kPow10Above[0 - kMinPower] == (uint64_t{1} << 62) + 1);
static_assert(kPow10Above[1 - kMinPower] == (uint64_t{5} << 60) + 1);

// The powers of ten of the usual case (below), 10^k for k from -31 to 46,
// each as 10^k 2^(63 - floor_log2_pow10(k)) rounded up: 64 bits, exact for
// the k from 0 to 27.
constexpr int kMinCachedPower = -31;
constexpr int kMaxCachedPower = 46;
constexpr auto kPow10Ceil = powers_of_ten<kMinCachedPower, kMaxCachedPower>(64, false);
static_assert(kPow10Ceil[0 - kMinCachedPower] == uint64_t{1} << 63);
static_assert(kPow10Ceil[1 - kMinCachedPower] == uint64_t{5} << 61);
static_assert(kPow10Ceil[-1 - kMinCachedPower] == 0xcccccccccccccccdu);

constexpr int kMinExponent = -149;          // of the significand's last bit
constexpr uint32_t kHiddenBit = 1u << 23;

// value = digits * 10^exponent.
struct Decimal {
    uint32_t digits;
    int exponent;
};

// The 64 high bits of g * cp, shifted right by 31 more, rounded to odd.
uint32_t scaled_to_odd(uint64_t g, uint64_t cp) {
    const uint64_t x = static_cast<uint64_t>((static_cast<u128>(g) * cp) >> 64);
    return static_cast<uint32_t>((x >> 31) | (((x & 0xffffffffu) + 0xffffffffu) >> 32));
}

// The shortest decimal in the rounding interval of c * 2^q, the nearest to
// it when there are several, a tie to even (the method of R. Giulietti's
// "The Schubfach way to render doubles", for 32-bit floats). Only the
// powers of two come here (to_decimal_symmetric takes the rest), and they
// are rare: out of line, so that the usual path saves fewer registers.
[[gnu::noinline]] Decimal to_decimal(int q, uint32_t c) {
    const uint32_t out = c & 1u;  // an odd significand: the interval's bounds do not round back
    const uint64_t cb = uint64_t{c} << 2;
    const uint64_t cbr = cb + 2;
    uint64_t cbl;
    int k;
    if (c != kHiddenBit || q == kMinExponent) {
        cbl = cb - 2;
        k = floor_log10_pow2(q);
    } else {  // a power of two: the interval below is half as wide
        cbl = cb - 1;
        k = floor_log10_three_quarters_pow2(q);
    }
    const int h = q + floor_log2_pow10(-k) + 33;
    const uint64_t g = kPow10Above[static_cast<size_t>(-k - kMinPower)];
    const uint32_t vb = scaled_to_odd(g, cb << h);
    const uint32_t vbl = scaled_to_odd(g, cbl << h);
    const uint32_t vbr = scaled_to_odd(g, cbr << h);

    const uint32_t s = vb >> 2;
    // One digit fewer, when exactly one of its two neighbours is inside
    // (tried from two digits on: the least subnormals have one-digit
    // decimals, 2.8e-45 is written 3e-45).
    if (s >= 10) {
        const uint32_t sp10 = 10 * (s / 10);
        const uint32_t tp10 = sp10 + 10;
        const bool upin = vbl + out <= sp10 << 2;
        const bool wpin = (tp10 << 2) + out <= vbr;
        if (upin != wpin) return {upin ? sp10 : tp10, k};
    }
    const uint32_t t = s + 1;
    const bool uin = vbl + out <= s << 2;
    const bool win = (t << 2) + out <= vbr;
    if (uin != win) return {uin ? s : t, k};
    const int64_t cmp = int64_t{vb} - int64_t{(s + t) << 1};  // vb against the midpoint of s and t
    return {cmp < 0 || (cmp == 0 && (s & 1u) == 0) ? s : t, k};
}

// Bits of the product x * cache at and below the scaled value's units:
// whether the units digit is odd, and whether the fraction is zero.
struct UnitsParity {
    bool odd;
    bool integer;
};
inline UnitsParity units_parity(uint32_t x, uint64_t cache, int beta) {
    const uint64_t low = uint64_t{x} * cache;  // the product modulo 2^64
    return {((low >> (64 - beta)) & 1) != 0, static_cast<uint32_t>(low >> (32 - beta)) == 0};
}

// The units the interval of c 2^q is measured in, 10^-k with minus_k = -k:
// chosen so that its scaled upper bound lies below 2^32; the power of ten
// from the table, the shift beta (3 to 6) that brings 2^q to it, and the
// interval's width in those units.
struct Units {
    int minus_k;
    uint64_t cache;
    int beta;
    uint32_t width;
};
[[gnu::always_inline]] inline Units units_of(int q) {
    const int minus_k = floor_log10_pow2(q) - 1;
    const uint64_t cache = kPow10Ceil[static_cast<size_t>(-minus_k - kMinCachedPower)];
    const int beta = q + floor_log2_pow10(-minus_k);
    return {minus_k, cache, beta, static_cast<uint32_t>(cache >> (63 - beta))};
}

// The upper bound of the interval of c 2^q, (2c + 1) 2^(q-1), in those
// units times 2^64: the units in the upper half, the fraction below.
[[gnu::always_inline]] inline u128 upper_bound_in_units(uint32_t c, uint64_t cache, int beta) {
    return static_cast<u128>(uint64_t{((c << 1) | 1u) << beta}) * cache;
}

// The same decimal as to_decimal for every float but the powers of two
// (their interval is not symmetric), from one product: the upper bound of
// the rounding interval scaled to 10^-k units, the interval's width there
// (from the power of ten alone), then a multiple of 100 units inside, else
// the multiple of 10 nearest to the value, which needs the value's exact
// units only in the rare case that a tie may be near.
[[gnu::always_inline]] inline Decimal to_decimal_symmetric(int q, uint32_t c) {
    const auto [minus_k, cache, beta, width] = units_of(q);
    const uint32_t two_c = c << 1;
    const bool bounds_in = (c & 1u) == 0;  // an even significand: the bounds round back to it

    const u128 upper = upper_bound_in_units(c, cache, beta);
    const uint32_t z = static_cast<uint32_t>(upper >> 64);
    const bool z_integer = static_cast<uint32_t>(static_cast<uint64_t>(upper) >> 32) == 0;
    uint32_t s = z / 100;
    uint32_t r = z - 100 * s;
    if (r < width) {
        if (r != 0 || !z_integer || bounds_in) return {s, minus_k + 2};
        --s;  // the upper bound itself, not inside
        r = 100;
    } else if (r == width) {
        const UnitsParity lower = units_parity(two_c - 1, cache, beta);
        if (lower.odd || (lower.integer && bounds_in)) return {s, minus_k + 2};
    }
    // The multiple of 10 units nearest to the value: its distance below
    // the upper bound, approximately, then corrected by the exact units.
    uint32_t dist = r - (width / 2) + 5;
    const bool approx_odd = ((dist ^ 5u) & 1u) != 0;
    const bool divisible = dist % 10 == 0;
    dist /= 10;
    uint32_t digits = s * 10 + dist;
    if (divisible) {
        const UnitsParity value = units_parity(two_c, cache, beta);
        if (value.odd != approx_odd) --digits;
        else if (value.integer && (digits & 1u) != 0) --digits;  // a tie: to even
    }
    return {digits, minus_k + 1};
}

// The usual outcomes of to_decimal_symmetric, into d, without the cases
// near a bound or a tie that need the exact units (false then): fewer
// values kept at once, so that the caller saves few registers.
[[gnu::always_inline]] inline bool usual_symmetric_decimal(int q, uint32_t c, Decimal& d) {
    const auto [minus_k, cache, beta, width] = units_of(q);
    const uint32_t z = static_cast<uint32_t>(upper_bound_in_units(c, cache, beta) >> 64);
    const uint32_t s = z / 100;
    const uint32_t r = z - 100 * s;
    if (r != 0 && r < width) {
        d = {s, minus_k + 2};
        return true;
    }
    if (r > width) {
        const uint32_t dist = r - (width / 2) + 5;
        if (dist % 10 != 0) {
            d = {s * 10 + dist / 10, minus_k + 1};
            return true;
        }
    }
    return false;
}

// The shortest decimal of a finite, non-zero float (its sign aside); its
// digits may end in zeros.
[[gnu::always_inline]] inline Decimal shortest_decimal(uint32_t bits) {
    const int biased = static_cast<int>((bits >> 23) & 0xff);
    const uint32_t fraction = bits & 0x7fffffu;
    Decimal d;
    if (biased != 0) {
        const int q = biased - 150;
        const uint32_t c = kHiddenBit | fraction;
        if (q < 0 && q > -24 && (c & ((1u << -q) - 1)) == 0) {
            d = {c >> -q, 0};  // a small integer is its own shortest decimal
        } else if (fraction != 0 || biased == 1) {
            d = to_decimal_symmetric(q, c);
        } else {
            d = to_decimal(q, c);
        }
    } else {
        d = to_decimal_symmetric(kMinExponent, fraction);
    }
    return d;
}

// The exact value of a float that is an integer below 2^64.
uint64_t integer_value(uint32_t bits) {
    const int biased = static_cast<int>((bits >> 23) & 0xff);
    const uint64_t c = kHiddenBit | (bits & 0x7fffffu);
    const int q = biased - 150;
    return q >= 0 ? c << q : c >> -q;
}

// The digits of an integer, out of line: the common path of the callers
// below then saves fewer registers.
[[gnu::noinline]] char* write_integer_digits(char* out, uint64_t x) { return write_integer(out, x); }

// The digits of an integer from 1 to 99999999, all at once in one word, the
// leading zeros shifted out; stores eight bytes, within the caller's room.
[[gnu::noinline]] char* write_small_integer(char* out, uint32_t x) {
    const uint64_t low = eight_digits(x);  // != 0: x > 0
    const int leading = std::countr_zero(low) >> 3;
    store8(out, (low | kEightZeros) >> (8 * leading));
    return out + 8 - leading;
}

// Whether the fixed form of n significant digits with scientific exponent e
// is not longer than the scientific one (d[.ddd]e+XX, |e| < 100): then it
// is the one written.
inline bool fixed_form(int n, int e) {
    const int scientific_length = n + (n > 1 ? 1 : 0) + 4;
    const int fixed_length = e >= 0 ? (e >= n - 1 ? e + 1 : n + 1) : n + 1 - e;
    return fixed_length <= scientific_length;
}

// The exponent of the scientific form, "e-XX" or "e+XX", at out; returns the end.
inline char* write_exponent(char* out, int e) {
    out[0] = 'e';
    out[1] = e < 0 ? '-' : '+';
    std::memcpy(out + 2, &kDigitPairs[static_cast<size_t>(2 * (e < 0 ? -e : e))], 2);
    return out + 4;
}

// The layout of a decimal of nine digits (from 10^8 on), its digits
// written into a buffer first; those of fewer digits, by far the most, are
// laid out from one word (write_shortest_magnitude).
[[gnu::noinline]] char* write_nine_digits(char* out, uint32_t magnitude, Decimal d) {
    // The nine digits in characters, trailing zeros included, then the n
    // significant ones found from the zero bytes at the end.
    const uint64_t low = eight_digits(d.digits % 100000000);
    const uint32_t top = d.digits / 100000000;
    char nine[24] = {};
    nine[0] = static_cast<char>('0' + top);
    store8(nine + 1, low | kEightZeros);
    const int trailing = low == 0 ? 8 : std::countl_zero(low) >> 3;
    const char* digits = nine;
    const int n = 9 - trailing;
    const int e = d.exponent + trailing + n - 1;  // the exponent of the scientific form

    // Fixed or scientific, the shorter. The pieces are copied eight bytes at
    // a time: what is copied past the end is overwritten or lies past the
    // text, in the room the caller gave.
    if (fixed_form(n, e)) {
        if (e >= n - 1) return write_integer_digits(out, integer_value(magnitude));  // an integer: its exact digits
        if (e >= 0) {  // ddd.ddd, at most 8 digits on either side
            std::memcpy(out, digits, 8);
            out[e + 1] = '.';
            std::memcpy(out + e + 2, digits + e + 1, 8);
            return out + n + 1;
        }
        const int zeros = -e - 1;  // 0.000ddd: at most 3 zeros, or scientific is shorter
        std::memcpy(out, "0.000000", 8);
        std::memcpy(out + 2 + zeros, digits, 16);
        return out + 2 + zeros + n;
    }
    out[0] = digits[0];  // d.ddde-XX
    if (n > 1) {
        out[1] = '.';
        std::memcpy(out + 2, digits + 1, 8);
        out += n + 1;
    } else {
        out += 1;
    }
    return write_exponent(out, e);
}

// The text of d, the shortest decimal of magnitude.
[[gnu::always_inline]] inline char* write_decimal(char* out, uint32_t magnitude, Decimal d) {
    if (d.digits >= 100000000) return write_nine_digits(out, magnitude, d);
    // At most eight digits, in characters in one word, the first in its
    // lowest byte: leading zeros shifted out, the n significant digits
    // first, then the character zeros of trailing ones, then zero bytes.
    const uint64_t low = eight_digits(d.digits);  // != 0: digits > 0
    const int leading = std::countr_zero(low) >> 3;
    const int trailing = std::countl_zero(low) >> 3;
    const uint64_t digits = (low | kEightZeros) >> (8 * leading);
    const int n = 8 - leading - trailing;
    const int e = d.exponent + trailing + n - 1;  // the exponent of the scientific form

    // Fixed or scientific, the shorter. The pieces are stored eight bytes at
    // a time: what is stored past the end is overwritten or lies past the
    // text, in the room the caller gave.
    if (fixed_form(n, e)) {
        if (e >= n - 1) return write_integer_digits(out, integer_value(magnitude));  // an integer: its exact digits
        if (e >= 0) {  // ddd.ddd, at most 7 digits on either side
            store8(out, digits);
            out[e + 1] = '.';
            store8(out + e + 2, digits >> (8 * (e + 1)));
            return out + n + 1;
        }
        const int zeros = -e - 1;  // 0.000ddd: at most 3 zeros, or scientific is shorter
        std::memcpy(out, "0.000000", 8);
        store8(out + 2 + zeros, digits);
        return out + 2 + zeros + n;
    }
    out[0] = static_cast<char>(digits);  // d.ddde-XX
    if (n > 1) {
        out[1] = '.';
        store8(out + 2, digits >> 8);
        out += n + 1;
    } else {
        out += 1;
    }
    return write_exponent(out, e);
}

// Infinity, NaN, the subnormals and the powers of two: rare, out of line.
[[gnu::noinline]] char* write_rare_magnitude(char* out, uint32_t magnitude) {
    if (magnitude >= 0x7f800000u) {
        const char* word = magnitude == 0x7f800000u ? "inf" : "nan";
        std::memcpy(out, word, 3);
        return out + 3;
    }
    return write_decimal(out, magnitude, shortest_decimal(magnitude));
}

// A normal float that is not a power of two, whose decimal lies near a
// bound or a tie of its interval.
[[gnu::noinline]] char* write_near_bound_or_tie(char* out, uint32_t magnitude) {
    const uint32_t c = kHiddenBit | (magnitude & 0x7fffffu);
    return write_decimal(out, magnitude, to_decimal_symmetric(static_cast<int>(magnitude >> 23) - 150, c));
}

}  // namespace

char* write_shortest_magnitude(char* out, uint32_t magnitude) {
    // Every call here is a tail call: the common path saves few registers.
    const int biased = static_cast<int>(magnitude >> 23);
    const uint32_t fraction = magnitude & 0x7fffffu;
    if (biased == 0 || biased == 0xff || (fraction == 0 && biased != 1)) return write_rare_magnitude(out, magnitude);
    const int q = biased - 150;
    const uint32_t c = kHiddenBit | fraction;
    Decimal d;
    if (q < 0 && q > -24 && (c & ((1u << -q) - 1)) == 0) {
        // An integer below 2^24 is its own shortest decimal; those below
        // 100000, common among readings, are never longer than the
        // scientific form.
        const uint32_t integer = c >> -q;
        if (integer < 100000) return write_small_integer(out, integer);
        d = {integer, 0};
    } else if (!usual_symmetric_decimal(q, c, d)) {
        return write_near_bound_or_tie(out, magnitude);
    }
    return write_decimal(out, magnitude, d);
}

void append_shortest_float(std::string& out, float v) {
    char text[kShortestFloatRoom];
    out.append(text, write_shortest_float(text, v));
}

}  // namespace dorvane::decimal
