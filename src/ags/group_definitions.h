// The AGS4 groups the triaxial export writes, each with its headings in
// the order of the AGS 4.1.1 dictionary (key headings first), their units
// and data types. A group's rows may leave any heading empty; which of
// them a file shows is the writer's choice (ags_writer.h).
#pragma once

#include <span>
#include <string_view>

namespace dorvane::ags {

struct Heading {
    std::string_view name;
    std::string_view unit;  // "" for none
    std::string_view type;  // AGS data type: "2DP", "X", "PA", ...
    bool key = false;       // part of the row's identity (KEY in the dictionary)
    bool required = false;  // never empty (REQUIRED in the dictionary)
    // For a heading the standard dictionary does not define: its meaning,
    // which the file's DICT group then gives. Empty for a standard heading.
    std::string_view definition = {};
};

struct GroupDefinition {
    std::string_view name;
    // Dictionary order; headings of a group's own (with a definition) last.
    std::span<const Heading> headings;
    // The group whose rows this group's rows belong to ("" for none).
    std::string_view parent = {};

    const Heading* find(std::string_view heading) const;
};

extern const GroupDefinition kProjGroup;  // project
extern const GroupDefinition kTranGroup;  // transfer (this file)
extern const GroupDefinition kLocaGroup;  // location (borehole, trial pit)
extern const GroupDefinition kSampGroup;  // sample
extern const GroupDefinition kTrigGroup;  // triaxial, total stress: per specimen
extern const GroupDefinition kTritGroup;  // triaxial, total stress: per test stage
extern const GroupDefinition kTregGroup;  // triaxial, effective stress: per specimen
extern const GroupDefinition kTretGroup;  // triaxial, effective stress: per test stage
extern const GroupDefinition kUnitGroup;  // units used in the file
extern const GroupDefinition kTypeGroup;  // data types used in the file
extern const GroupDefinition kAbbrGroup;  // abbreviations used in the file
extern const GroupDefinition kDictGroup;  // headings outside the standard dictionary

}  // namespace dorvane::ags
