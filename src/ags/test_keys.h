// The register's row of each test of a run. A run streams: its tests are
// known one at a time, as they are read, so each is matched as it comes;
// a test without a row (or one whose row an earlier test took) is noted,
// and refusal() tells, once the run is through, why the AGS file cannot be
// written. Register rows of tests the run does not have are left alone.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ags/keys_file.h"

namespace dorvane::ags {

struct RunTest {
    int place = 0;                     // in the run, from 1
    std::optional<float> test_number;  // TESTNO; none in the short layout
};

class TestKeys {
public:
    // keys must outlive this object.
    explicit TestKeys(const KeysFile& keys);

    // The row of the run's next test; nullptr when there is none for it.
    const KeyRow* row_of(const RunTest& test);

    // One line naming the first test without a row and what is missing
    // (and how many more tests lack one); nothing when every test has one.
    std::optional<std::string> refusal() const;

private:
    const KeysFile& keys_;
    std::map<int, size_t> row_at_place_;
    std::map<float, size_t> row_of_number_;
    std::vector<int> taken_by_;  // per row: the place of the test that took it (0: none)
    std::string first_fault_;
    int faults_ = 0;
};

}  // namespace dorvane::ags
