// Numbers of the exports: the stored single-precision value, written as the
// shortest decimal that reads back to the same float (not the report's
// rounding): 0.1f -> "0.1", 1e-5f -> "1e-05", 98.07f -> "98.07".
#pragma once

#include <cmath>
#include <string>

#include "decimal/decimal_digits.h"
#include "decimal/shortest_float_text.h"
#include "export/text_buffer.h"

namespace dorvane {

// True for a value the exports can write; Infinity and NaN are not.
inline bool exportable(float v) { return std::isfinite(v); }

// Appends the shortest round-trip decimal of v; nothing for a non-finite v.
// The bytes of std::to_chars(v) without a format (the shortest text that
// reads back to the same float, fixed or scientific, whichever is shorter),
// written faster: tests/decimal compares the two.
inline void append_number(TextBuffer& out, float v) {
    if (!exportable(v)) return;
    out.advance_to(decimal::write_shortest_float(out.room(decimal::kShortestFloatRoom), v));
}

// Appends n in decimal, as std::to_string writes it.
inline void append_integer(TextBuffer& out, int n) {
    char* p = out.room(12);  // "-2147483648"
    if (n < 0) *p++ = '-';
    out.advance_to(decimal::write_integer(p, n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n)));
}

// The same as a string: "" for a non-finite v.
std::string number_text(float v);

}  // namespace dorvane
