// The charts of one test and of the whole run, drawn from the values the
// report prints (the reduced readings, the failure and ultimate readings,
// the envelope fits of the end of the run).
#pragma once

#include <string>
#include <vector>

#include "envelope/envelope.h"
#include "plot/svg_chart.h"
#include "readings/readings.h"
#include "records/run_state.h"
#include "specimen/specimen.h"

namespace dorvane::plot {

// One chart and the short name of its SVG file ("deviator", "path", ...).
struct NamedChart {
    std::string name;
    Chart chart;
};

// The names of a test's charts, in the order test_charts gives them.
inline constexpr const char* kTestChartNames[] = {"deviator", "volume", "pore-pressure", "path"};

// Per test: (S1-S3)/2 against axial strain, volumetric strain and pore
// pressure against axial strain, the stress path. Chart ids begin with
// "t<NTEST>-".
std::vector<NamedChart> test_charts(const Run& run, const Specimen& sp, const Readings& rd);

// What the run-level charts keep of a test while the run goes on: its
// failure point and, in a run of a few tests, its effective path.
struct TestPoints {
    int test = 0;
    std::string testno;       // the test number as the page shows it
    double sig = 0, tau = 0;  // SEFKPA and TKPA at failure, kPa
    bool failed = false;      // a failure reading exists
    std::vector<double> path_sig, path_tau;
};

// Runs of at most this many tests show each test's path and Mohr circle
// (the envelopes are fitted for at most 40 tests too); longer runs show
// the failure points.
constexpr int kDetailedTests = 40;
// At most this many failure points are kept for a run's charts.
constexpr size_t kMaxFailurePoints = 1000;

TestPoints test_points(const Run& run, const Specimen& sp, const Readings& rd);

// The tests a run's charts are drawn from, in a bounded amount for a run of
// any length: every test's point up to kMaxFailurePoints, then every
// second, fourth, ... test's, evenly over the run.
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

// For the run: the effective stress paths with the failure points and the
// fitted envelopes; Mohr circles at failure with the Mohr-Coulomb lines.
// A run of more than kDetailedTests tests shows its failure points instead
// of paths and circles, and says so. Empty when the run had no test.
std::vector<NamedChart> run_charts(const Run& run, const Envelope& env, const RunPoints& points);

}  // namespace dorvane::plot
