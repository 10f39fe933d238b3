// The charts of a run drawn once, whichever of the page and the SVG files
// shows them: each test's facts and charts as the test ends, the series'
// charts at the end, with what the series keeps of the tests meanwhile.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "plot/run_charts.h"

namespace dorvane::plot {

struct DrawnTest {
    TestFacts facts;
    std::span<const char* const> names;  // test_chart_names(facts)
    std::vector<DrawnChart> charts;      // in the order of names
};

struct DrawnSeries {
    std::array<std::vector<EnvelopeFit>, 2> fits;  // SeriesStrength::fits of each criterion, as kCriteria
    std::vector<DrawnChart> charts;
};

class DrawnRun {
public:
    explicit DrawnRun(std::optional<TestType> chosen) : chosen_(chosen) {}

    DrawnTest after_test(const TestView& t);
    DrawnSeries at_end(const Run& run, const Envelope& env);
    const RunPoints& points() const { return points_; }

private:
    std::optional<TestType> chosen_;  // --test-type
    RunPoints points_;
    SeriesStrength strength_;
};

}  // namespace dorvane::plot
