// The charts of the series page, drawn from what the run keeps of each
// test (a bounded amount for a run of any length) and the strength
// envelopes of each failure criterion: Mohr circles with their envelopes,
// effective for CU and CD tests and total for CU and UU tests (c_u for
// UU), the ultimate envelope under report option 9, and the effective
// stress paths with the envelopes of the report's criterion.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "plot/test_charts.h"

namespace dorvane::plot {

// What the series page keeps of a test while the run goes on: its values
// at failure by criterion and, in a run of a few tests, its effective path.
struct TestPoints {
    int test = 0;
    std::string testno;       // the test number as the page shows it ("" in the short layout)
    TestType type = TestType::UU;
    bool pore_pressure_measured = false;  // undrained, its pore pressure changed
    bool volume_measured = false;         // drained, its volume changed
    bool effective_known = false;         // drained, or its pore pressure changed
    double sig = 0, tau = 0;  // s' and t at the report's failure reading, kPa
    bool failed = false;      // the report's failure reading exists
    std::array<SummaryRow, 2> rows{};  // by criterion, as kCriteria
    bool ultimate = false;    // report option 9: the ultimate reading
    double ultimate_sig = 0, ultimate_tau = 0;
    std::vector<double> path_sig, path_tau;
};

// Runs of at most this many tests show each test's path and Mohr circle
// (the envelopes are fitted for at most 40 tests too); longer runs show
// the failure points.
constexpr int kDetailedTests = 40;
// At most this many tests are kept for the series page.
constexpr size_t kMaxFailurePoints = 1000;

TestPoints test_points(const TestView& t, const TestFacts& facts);

// The tests the series page is drawn from, in a bounded amount for a run of
// any length: every test up to kMaxFailurePoints, then every second,
// fourth, ... test, evenly over the run.
class RunPoints {
public:
    void add(TestPoints p);
    const std::vector<TestPoints>& kept() const { return kept_; }
    int tests() const { return tests_; }    // tests of the run so far
    int stride() const { return stride_; }  // kept: tests 1, 1 + stride, 1 + 2 stride, ...
    bool detailed() const { return tests_ <= kDetailedTests; }
    // Which tests are kept: "all 120 tests", "every 4th test, 1000 of 3999".
    std::string which() const;

private:
    std::vector<TestPoints> kept_;
    int tests_ = 0;
    int stride_ = 1;
};

// The stresses of a Mohr chart apply to a test of this type: effective
// for CU and CD, total for CU and UU.
bool effective_applies(TestType type);
bool total_applies(TestType type);

// The series' charts: per criterion the Mohr circles of effective
// stresses (when a test is CU or CD) and of total stresses (when a test
// is CU or UU), then the effective stress paths (when a test is CU or CD).
// A run of more than kDetailedTests tests shows its failure points
// instead of paths and circles, and says so. Empty when the run had no
// test. fits: SeriesStrength::fits of each criterion, as kCriteria.
std::vector<NamedChart> run_charts(const RunPoints& points, const std::array<std::vector<EnvelopeFit>, 2>& fits);

}  // namespace dorvane::plot
