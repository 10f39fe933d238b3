// The text of the HTML report: one self-contained page (styles inline, the
// charts as inline SVG, nothing fetched), the run's header, a section per
// test written as the run goes, the run's charts at its end. Each function
// returns the text of its part; the caller writes it to the file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "export/exporter.h"
#include "plot/test_charts.h"
#include "records/input_warning.h"
#include "records/run_error.h"

namespace dorvane::plot {

// The opening of the page and the run header (the two files of the run).
std::string html_prelude(const Run& run, const std::string& input_path,
                         const std::string& report_path);

// The warnings on the input data file, each with its line. They are known
// only when the input is read through, so the list is written at the end of
// the page; its own style shows it at the top, under the run header.
std::string html_warnings(const InputWarnings& warnings);

// One test: its specimen table, its single results and its charts. A test
// of the short layout, which carries no test number, is titled "Test k".
std::string html_test(const Run& run, const Specimen& sp, const Readings& rd,
                      const std::vector<NamedChart>& charts);

// The run's charts and a table of the failure points the charts keep (all
// of a run of up to kMaxFailurePoints tests, the caption says which
// otherwise) and of the fits.
std::string html_run(const Run& run, const Envelope& env, const RunPoints& points,
                     const std::vector<NamedChart>& charts);

// The end of the page, with the error line when the run ended in one.
std::string html_end(const std::optional<RunError>& error);

// --html FILE: the page, a section per test as the run goes, the run's
// charts at its end, then the warnings on the input and the error line of
// a failed run once everything else is closed. Per input:
// FOLDER/<stem>.html, the folder made when missing.
extern const ExportFormat kHtmlFormat;

}  // namespace dorvane::plot
