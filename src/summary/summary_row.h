// A row of summary.csv: a test's values at the reading of one failure
// criterion, and its specimen, in SI.
#pragma once

#include <optional>
#include <span>

#include "quantities/quantities.h"
#include "summary/criteria.h"
#include "summary/test_type.h"

namespace dorvane {

struct SummaryRow {
    int test = 0;                      // sequence in the run
    std::optional<Real> test_number;   // TESTNO; none in the short layout
    Criterion criterion = Criterion::MaxDeviator;
    int reading = 0;                   // 0: the criterion has no reading (every value of `at` is NaN)
    TestType test_type = TestType::UU;
    ReadingSi at;                      // at the reading; at.time_h is the time to failure
    SpecimenSi specimen;
};

SummaryRow summary_row(const TestView& t, Criterion c, TestType type);

// A column of summary.csv (and a key of the JSON "summary"), in order.
struct SummaryColumn {
    const Quantity* quantity;  // its name and meaning
    Cell (*get)(const SummaryRow&);
};
std::span<const SummaryColumn> summary_columns();

}  // namespace dorvane
