// The shortest decimal text that reads back to the same float, exactly the
// bytes of std::to_chars(first, last, v): the shortest digits (the nearest
// to v among them, a tie to even), written fixed or scientific, whichever
// is shorter, fixed when both are as long; an integer written fixed is the
// float's exact value.
//   0.1f -> "0.1", 98.07f -> "98.07", 1e-5f -> "1e-05", 1.25e-4f -> "0.000125",
//   1e10f -> "1e+10", 1.2345679e10f -> "12345678848", -0.0f -> "-0",
//   inf -> "inf", -NaN -> "-nan".
#pragma once

#include <cstdint>
#include <string>

#include "platform/std_compat.h"

namespace dorvane::decimal {

// Room for the longest text ("-1.23456789e-39") and for the pieces the
// writer copies eight bytes at a time.
constexpr int kShortestFloatRoom = 24;

// The text of a float without its sign, from its bits (the sign bit clear)
// other than zero; the room as below.
char* write_shortest_magnitude(char* out, uint32_t magnitude);

// Writes the text at out, which has room for kShortestFloatRoom characters;
// returns the end. The sign and zero here, where the caller's code takes
// them without a call: a good part of the values exported are zeros.
inline char* write_shortest_float(char* out, float v) {
    const uint32_t bits = bit_cast<uint32_t>(v);
    if (bits >> 31) *out++ = '-';
    const uint32_t magnitude = bits & 0x7fffffffu;
    if (magnitude == 0) {
        *out = '0';
        return out + 1;
    }
    return write_shortest_magnitude(out, magnitude);
}

// Appends the text to out.
void append_shortest_float(std::string& out, float v);

}  // namespace dorvane::decimal
