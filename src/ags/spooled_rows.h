// The data rows of one group kept in a temporary file instead of memory, so
// that a run of any number of tests holds one row at a time; the file is
// unlinked as soon as it is made and goes when it is closed, however the
// program ends. Values known only once every row is in (the envelope on
// each TREG row) are set once on every_row() and go into each row as it is
// read back.
#pragma once

#include <cstdio>
#include <string>

#include "ags/ags_file.h"
#include "ags/group_source.h"

namespace dorvane::ags {

class SpooledRows final : public GroupSource {
public:
    explicit SpooledRows(const GroupDefinition& group);
    ~SpooledRows() override;
    SpooledRows(const SpooledRows&) = delete;
    SpooledRows& operator=(const SpooledRows&) = delete;

    // Keeps the row; std::runtime_error when the temporary file cannot be
    // made or written (a full disk).
    void add(const Row& row);

    // The values every row gets as it is read back (those not empty).
    Row& every_row() { return every_row_; }

    const GroupDefinition& definition() const override { return *group_; }
    size_t size() const override { return size_; }
    GroupUse use() const override;
    bool for_each_row(const std::function<void(const Row&)>& each) const override;

private:
    const GroupDefinition* group_;
    std::FILE* file_ = nullptr;  // made at the first row
    size_t size_ = 0;
    GroupUse use_;
    Row every_row_;
    std::string record_;  // the row being kept, reused
};

}  // namespace dorvane::ags
