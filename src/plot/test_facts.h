// What a test's sheet and charts need to know of it besides its readings:
// its type, what it measured, its failure readings by criterion, and its
// readings in SI.
#pragma once

#include <vector>

#include "summary/summary.h"

namespace dorvane::plot {

struct TestFacts {
    TestType type = TestType::UU;
    // The readings change over the test: the quantity was measured.
    bool pore_pressure_measured = false;
    bool volume_measured = false;
    // Readings (1..rows, 0: none): the failure reading of each criterion
    // and, under report option 9, the ultimate reading.
    int max_deviator = 0;
    int max_stress_ratio = 0;
    int ultimate = 0;
    std::vector<ReadingSi> si;  // readings 1..rows at 0..rows-1

    int rows() const { return static_cast<int>(si.size()); }
    const ReadingSi& at(int reading) const { return si[static_cast<size_t>(reading - 1)]; }
    bool drained() const { return type == TestType::CD; }
    // The effective stresses are known: the test drained, or it measured
    // its pore pressure.
    bool effective_known() const { return drained() || pore_pressure_measured; }
    // The chart of the change of pore pressure, of the volumetric strain.
    bool pore_pressure_chart() const { return !drained() && pore_pressure_measured; }
    bool volume_chart() const { return drained() && volume_measured; }
};

TestFacts test_facts(const TestView& t, TestType type);

}  // namespace dorvane::plot
