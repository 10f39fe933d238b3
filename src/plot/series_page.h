// The series page: a summary table of the specimens at both failure
// criteria, the strength envelopes of each criterion (c', phi' or c_u, R),
// and the series' charts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "plot/run_charts.h"

namespace dorvane::plot {

// Empty when the run had no test. fits: as for run_charts.
std::string html_series(const RunPoints& points, const std::array<std::vector<EnvelopeFit>, 2>& fits,
                        const std::vector<DrawnChart>& charts);

}  // namespace dorvane::plot
