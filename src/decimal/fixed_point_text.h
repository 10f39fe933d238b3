// Fixed-point text of a double with a given number of decimals: exactly the
// bytes of snprintf("%.*f", decimals, v) in the C locale, without its cost.
//   (0.125, 2) -> "0.12" (a tie on the exact binary value goes to even),
//   (0.135, 2) -> "0.14" (0.135 is 0.13500000000000000888...),
//   (-0.001, 2) -> "-0.00", (-0.0, 1) -> "-0.0", (2.5, 0) -> "2",
//   (1e300, 1) -> all 301 digits and ".0", (inf, 2) -> "inf", (NaN, 2) -> "nan".
#pragma once

#include <string>

namespace dorvane::decimal {

// Room for the longest text with a number of decimals: sign, 309 integer
// digits, point, decimals, and a terminating NUL that is never counted.
constexpr int fixed_point_room(int decimals) {
    return 1 + 309 + 1 + (decimals < 0 ? 0 : decimals > 100 ? 100 : decimals) + 1;
}

// Writes the text at out, which has room for fixed_point_room(decimals)
// characters; returns the end. decimals from 0 to 100 (fewer count as 0,
// more as 100).
char* write_fixed_point(char* out, double v, int decimals);

// The same text with two decimals for |v| < 2^19 (coordinates of a chart),
// written with less ado; room for 16 characters.
char* write_two_decimals(char* out, double v);

// Appends the text to out.
void append_fixed_point(std::string& out, double v, int decimals);

}  // namespace dorvane::decimal
