#include "ags/test_keys.h"

#include <cmath>

namespace dorvane::ags {

TestKeys::TestKeys(const KeysFile& keys) : keys_(keys), taken_by_(keys.rows.size()) {
    for (size_t i = 0; i < keys.rows.size(); ++i) {
        if (keys.by_test_number) row_of_number_.emplace(keys.rows[i].test_number, i);
        else row_at_place_.emplace(keys.rows[i].test, i);
    }
}

const KeyRow* TestKeys::row_of(const RunTest& test) {
    const std::string name = "test " + std::to_string(test.place);
    std::string fault;
    std::optional<size_t> row;
    if (!keys_.by_test_number) {
        const auto at = row_at_place_.find(test.place);
        if (at != row_at_place_.end()) row = at->second;
        else fault = name + " has no row";
    } else if (!test.test_number) {
        fault = name + " has no test number (short layout): key the register by the column test";
    } else {
        const std::string number = test_number_text(*test.test_number);
        // A NaN compares equal to every key of an ordered map: look up
        // only numbers, which a register row can hold.
        const float n = *test.test_number;
        const auto at = std::isfinite(n) ? row_of_number_.find(n) : row_of_number_.end();
        if (at == row_of_number_.end()) fault = name + " (test number " + number + ") has no row";
        else if (taken_by_[at->second] != 0)
            fault = "tests " + std::to_string(taken_by_[at->second]) + " and " + std::to_string(test.place) +
                    " both have test number " + number + ": key the register by the column test";
        else row = at->second;
    }
    if (!row) {
        if (faults_++ == 0) first_fault_ = fault;
        return nullptr;
    }
    taken_by_[*row] = test.place;
    return &keys_.rows[*row];
}

std::optional<std::string> TestKeys::refusal() const {
    if (faults_ == 0) return std::nullopt;
    std::string line = keys_.path + ": " + first_fault_;
    if (faults_ == 2) line += " (and 1 more test)";
    if (faults_ > 2) line += " (and " + std::to_string(faults_ - 1) + " more tests)";
    return line;
}

}  // namespace dorvane::ags
