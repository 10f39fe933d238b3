// The sheet of one test (one A4 page printed), laid out like the
// standards' forms: identification, specimen, shearing, the values at
// failure for both criteria with the corrections, then the charts.
#pragma once

#include <string>
#include <vector>

#include "plot/test_charts.h"

namespace dorvane::plot {

// The test's values by criterion (summary_row of each of kCriteria).
std::string html_test_sheet(const TestView& t, const TestFacts& facts, const std::vector<DrawnChart>& charts);

// "CU: consolidated undrained".
std::string test_type_text(TestType type);

}  // namespace dorvane::plot
