// A group's data rows as the writer takes them (ags_writer.h): what it must
// know before it writes the first row, then the rows in order, as often as
// it asks. The rows may be held in memory (GroupRows) or kept on disk
// (SpooledRows), so a file of any length is written a row at a time.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ags/group_definitions.h"

namespace dorvane::ags {

class Row;

// What the rows of a group use: the headings some row gives a value, and
// the values under PU, PT and PA headings (units, data types, abbreviation
// codes split at the concatenator "+"), which UNIT, TYPE and ABBR describe.
struct GroupUse {
    explicit GroupUse(const GroupDefinition& group) : given(group.headings.size()) {}

    void add(const Row& row);

    std::vector<bool> given;  // per heading of the definition
    std::set<std::string> units, types;
    std::set<std::pair<std::string, std::string>> abbreviations;  // heading, code
};

class GroupSource {
public:
    virtual ~GroupSource() = default;

    virtual const GroupDefinition& definition() const = 0;
    virtual size_t size() const = 0;
    virtual GroupUse use() const = 0;
    // Calls each with every row in order; false when the rows cannot be
    // read back.
    virtual bool for_each_row(const std::function<void(const Row&)>& each) const = 0;
};

}  // namespace dorvane::ags
