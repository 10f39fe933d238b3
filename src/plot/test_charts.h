// The charts of one test's sheet, in SI and by what the test measured:
// deviator stress (S1-S3) against axial strain (every test); the change
// of pore pressure (an undrained test that measured it) or the volumetric
// strain (a drained test whose volume changed) against axial strain; the
// stress path s'-t with the total path; the principal stress ratio against
// axial strain. A quantity the test did not measure gets no chart.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "plot/svg_chart.h"
#include "plot/test_facts.h"

namespace dorvane::plot {

// One chart and the short name of its SVG file ("deviator", "path", ...).
struct NamedChart {
    std::string name;
    Chart chart;
};

// The names of a test's charts, in the order test_charts gives them: one
// of these lists (the SVG files of a run are counted by them).
std::span<const char* const> test_chart_names(const TestFacts& facts);

// Chart ids begin with "t<NTEST>-".
std::vector<NamedChart> test_charts(const TestView& t, const TestFacts& facts);

}  // namespace dorvane::plot
