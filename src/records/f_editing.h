// Number editing of one field: F output and input, I output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dorvane {

// Writes v in exactly w characters at dst, from the exact decimal value of
// the float rounded half away from zero to d digits:
//   F6.3 of 0.5 -> " 0.500", F4.3 of 0.5 -> ".500", F4.3 of -0.5 -> "****",
//   F3.0 of -0.4 -> " 0.", F3.1 of 0.25 -> "0.3", F3.1 of 0.35f -> "0.3",
//   F6.1 of NaN -> " NaN  ", F9.2 of -inf -> "*********" (needs 10).
void edit_f_output(char* dst, float v, int w, int d);

// The same field, ending at end: [end - w, end). For speed it may also
// overwrite up to kFieldSlack bytes before the field with anything, so a
// record is edited from its last field to its first.
constexpr int kFieldSlack = 32;
void edit_f_output_ending_at(char* end, float v, int w, int d);

// The same for a number of decimals fixed once (a layout's field): the
// editor of Fw.d for d from 0 to 7, null for more.
using FEditor = void (*)(char* end, float v, int w);
FEditor f_editor(int d);

// One F field of a record: the column after it, its width and decimals.
struct FField {
    uint16_t end;
    uint8_t width;
    uint8_t decimals;
};

// Edits fields[k] with values[k] in the record at line, from the last field
// to the first, as edit_f_output_ending_at edits each; like it, may write
// over the kFieldSlack bytes before the first field. Every width at most 16.
void edit_f_fields(char* line, const FField* fields, const float* values, size_t n);

// Writes n right-justified in w characters: I3 of -12 -> "-12", -100 -> "***".
void edit_i_output(char* dst, int n, int w);

// Reads one F input field (the w characters already cut at a comma): blanks
// ignored, empty -> 0, sign, digits, point, exponent E/e, Infinity and NaN
// (any case). Without a point the digits are divided by 10^d. Correctly
// rounded straight to float. Returns false for anything else (error 64).
bool edit_f_input(std::string_view field, int d, float& out);

// The usual F input field alone: blanks, a sign, digits, one point, blanks
// ("  -12.5 "), read as edit_f_input reads it. False for any other field
// (then edit_f_input decides).
bool read_plain_f_input(std::string_view field, int d, float& out);

}  // namespace dorvane
