// Decimal digits of unsigned integers, two at a time or eight at once:
// shared by the number writers.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace dorvane::decimal {

static_assert(std::endian::native == std::endian::little, "the digits are put in words in little-endian order");

// "00" to "99".
inline constexpr auto kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (int i = 0; i < 100; ++i) {
        pairs[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        pairs[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

// Number of decimal digits of x (1 for 0).
inline int digit_count(uint64_t x) {
    int n = 1;
    for (; x >= 10000; x /= 10000) n += 4;
    if (x >= 100) return n + (x >= 1000 ? 3 : 2);
    return n + (x >= 10 ? 1 : 0);
}

// Writes exactly n digits of x (leading zeros included) ending at end.
inline void write_digits_ending_at(char* end, uint64_t x, int n) {
    for (; n >= 2; n -= 2) {
        end -= 2;
        std::memcpy(end, &kDigitPairs[static_cast<size_t>(2 * (x % 100))], 2);
        x /= 100;
    }
    if (n == 1) end[-1] = static_cast<char>('0' + x % 10);
}

// Writes the digits of x at out; returns the end.
inline char* write_integer(char* out, uint64_t x) {
    const int n = digit_count(x);
    write_digits_ending_at(out + n, x, n);
    return out + n;
}

// The eight decimal digits of x < 10^8, leading zeros included, one a byte
// (values 0 to 9), the most significant in the first byte of memory: all of
// them at once in the lanes of one 64-bit word (x / 10^4 and x % 10^4, each
// of those split by 100, then by 10, by multiplying with a reciprocal).
// Little-endian machines only.
[[gnu::always_inline]] inline uint64_t eight_digits(uint32_t x) {
    uint64_t v = (x / 10000) | (uint64_t{x % 10000} << 32);
    const uint64_t hundreds = ((v * 10486) >> 20) & 0x0000007F0000007Full;  // lane / 100 for lane < 10^4
    v = hundreds | ((v - hundreds * 100) << 16);
    const uint64_t tens = ((v * 103) >> 10) & 0x000F000F000F000Full;  // lane / 10 for lane < 100
    return tens | ((v - tens * 10) << 8);
}

// Adds '0' to each of the eight digits.
constexpr uint64_t kEightZeros = 0x3030303030303030;

inline void store8(char* p, uint64_t bytes) { std::memcpy(p, &bytes, 8); }

}  // namespace dorvane::decimal
