// An AGS4 file as it is put together: groups of data rows, each value held
// as the text its heading's TYPE asks for (numbers rounded as decimal.h
// says, text made ASCII). The metadata groups (UNIT, TYPE, ABBR, DICT) are
// not kept here: the writer derives them from what the rows use.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "ags/decimal.h"
#include "ags/group_definitions.h"
#include "ags/group_source.h"

namespace dorvane::ags {

// One DATA row of a group: a value per heading, "" where none is given.
// Naming a heading the group does not have, a number for a text TYPE, text
// for a number TYPE, or an abbreviation (TYPE PA) the vocabulary does not
// list is a fault of the calling code: std::invalid_argument.
class Row {
public:
    explicit Row(const GroupDefinition& group);

    // Text, made ASCII (ascii_text.h).
    void set(std::string_view heading, std::string_view text);
    // A number under an nDP or nSF heading; one that is not finite is empty.
    void set(std::string_view heading, double number);
    void set(std::string_view heading, const Decimal& number);

    // The field of a heading as it will be written ("" when not set).
    const std::string& operator[](std::string_view heading) const;
    // The field of the i-th heading of the group's definition.
    const std::string& field(size_t i) const { return fields_[i]; }
    // The same to fill in from a row kept as written (spooled_rows.h).
    std::string& stored_field(size_t i) { return fields_[i]; }

    const GroupDefinition& definition() const { return *group_; }

private:
    size_t index_of(std::string_view heading) const;
    size_t number_index(std::string_view heading) const;

    const GroupDefinition* group_;
    std::vector<std::string> fields_;
};

// The rows of one group held in memory, in the order they were added.
class GroupRows final : public GroupSource {
public:
    explicit GroupRows(const GroupDefinition& group) : group_(&group) {}

    // A new empty row; the reference stays valid as rows are added.
    Row& add_row() { return rows_.emplace_back(*group_); }

    const std::deque<Row>& rows() const { return rows_; }
    std::deque<Row>& rows() { return rows_; }

    const GroupDefinition& definition() const override { return *group_; }
    size_t size() const override { return rows_.size(); }
    GroupUse use() const override;
    bool for_each_row(const std::function<void(const Row&)>& each) const override;

private:
    const GroupDefinition* group_;
    std::deque<Row> rows_;
};

class AgsFile {
public:
    // The rows of a group, made on first use. Groups are written in the
    // order of first use; a group without rows is not written.
    GroupRows& group(const GroupDefinition& definition);
    const std::deque<GroupRows>& groups() const { return groups_; }

private:
    std::deque<GroupRows> groups_;
};

}  // namespace dorvane::ags
