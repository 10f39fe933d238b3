// The text of an AGS4 file: every group as a GROUP row, then HEADING, UNIT,
// TYPE and the DATA rows; every field in double quotes (a quote inside
// doubled), every line ended by CR LF, one empty line between groups.
//
// A group shows its key and required headings and every other heading that
// some row gives a value, in the order of its definition. After the data
// groups come the groups that describe what the file uses: UNIT (every
// unit of a shown heading), TYPE (every data type), ABBR (every
// abbreviation under a PA heading, when there is one) and DICT (only when
// a shown heading is outside the standard dictionary), each listing
// exactly that, in code order, worded as vocabulary.h has it.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "ags/ags_file.h"
#include "ags/group_source.h"

namespace dorvane::ags {

// Writes the file of the data groups (those without rows left out) through
// put, in blocks, reading each group's rows once. False when a group's rows
// cannot be read back. A unit, type or abbreviation that vocabulary.h does
// not describe is a fault of the tables: std::logic_error.
bool write_ags(std::span<const GroupSource* const> groups, const std::function<void(std::string_view)>& put);

// The whole file of groups held in memory.
std::string ags_text(const AgsFile& file);

}  // namespace dorvane::ags
