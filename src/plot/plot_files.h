// The chart outputs of one run, written through the run hooks from the same
// state as the report: the HTML report (one file, a section per test as the
// run goes) and the SVG charts (files of their own in a folder). Files are
// new, never overwritten, as the report and the exports.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "explain/input_warning.h"
#include "export/exports.h"
#include "export/outcome_files.h"
#include "plot/test_charts.h"

namespace dorvane::plot {

// Units of the chart files in run-time error lines.
constexpr int kHtmlUnit = 11;
constexpr int kSvgUnit = 12;

struct PlotNames {
    std::string html;     // the HTML report (empty: none)
    std::string svg_dir;  // folder of the SVG files, made when missing (empty: none)
    bool make_html_folder = false;  // the HTML file's folder is made when missing
};

struct PlotFiles {
    ExportFile html;
    std::string svg_dir;
    int svg_series = -1;            // the tests' SVG files among the files of the run
    RunPoints points;               // what the run's charts keep of the tests
    const InputWarnings* warnings = nullptr;  // the input checks' warnings, listed at the top of the page
};

// Creates the HTML file and writes its opening. The SVG folder is made
// with its first file (one that cannot be made shows there).
void open_plots(PlotFiles& pf, const PlotNames& names, const Run& run,
                const std::string& input_path, const std::string& report_path);

// Per test its section and its SVG files (t<N>-deviator.svg, t<N>-volume.svg,
// t<N>-pore-pressure.svg, t<N>-path.svg); at the end of the run the run's
// charts (run-paths.svg, run-mohr.svg). A failed write is error 38.
RunHooks plot_hooks(PlotFiles& pf);

// The page as a file that states the outcome: it ends with the warnings on
// the input (shown at the top of the page) and the error line of a failed
// run once everything else is closed (outcome_files.h).
OutcomeFile html_outcome_file(PlotFiles& pf);

// Both observers, the first one first.
RunHooks chain_hooks(RunHooks first, RunHooks second);

}  // namespace dorvane::plot
