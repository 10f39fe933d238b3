// The descriptions an AGS4 file gives in its UNIT, TYPE and ABBR groups
// for what it uses, as the AGS 4.1.1 standard dictionary words them (its
// standard abbreviations must not be redefined). Only what the triaxial
// export can use is listed.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace dorvane::ags {

struct Description {
    std::string_view code;
    std::string_view text;
};

// UNIT_DESC of a unit ("kPa" -> "kiloPascal"); nothing for one not listed.
std::optional<std::string_view> unit_description(std::string_view unit);

// TYPE_DESC of a data type ("2DP" -> "Value; required number of decimal places, 2").
std::optional<std::string_view> type_description(std::string_view type);

// The standard abbreviations of a heading of TYPE PA, in code order
// (SAMP_TYPE, TRIG_TYPE, TREG_TYPE, TRIG_COND, TREG_COND, TRIT_MODE,
// TRET_MODE, DICT_TYPE, DICT_STAT); empty for any other heading.
std::span<const Description> abbreviations(std::string_view heading);

// ABBR_DESC of code under heading; nothing for a code not listed.
std::optional<std::string_view> abbreviation_description(std::string_view heading, std::string_view code);

}  // namespace dorvane::ags
