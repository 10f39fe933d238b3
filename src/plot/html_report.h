// The HTML page of a run: the laboratory's sheets. One self-contained page
// (styles inline, the charts as inline SVG, nothing fetched): the run's
// header, a sheet per test written as the run goes (test_sheet.h), the
// series page at the run's end (series_page.h). Printed, it is a page per
// sheet (page_style.h). Each function returns the text of its part; the
// exporter writes it to the file.
#pragma once

#include <optional>
#include <string>

#include "export/exporter.h"
#include "records/input_warning.h"
#include "records/run_error.h"

namespace dorvane::plot {

// The opening of the page and the run header (the two files of the run).
std::string html_prelude(const Run& run, const std::string& input_path, const std::string& report_path);

// The warnings on the input data file, each with its line. They are known
// only when the input is read through, so the list is written at the end of
// the page; its own style shows it at the top, under the run header.
std::string html_warnings(const InputWarnings& warnings);

// The end of the page, with the error line when the run ended in one.
std::string html_end(const std::optional<RunError>& error);

// --html FILE: the page, a sheet per test as the run goes, the series page
// at its end, then the warnings on the input and the error line of a
// failed run once everything else is closed. Per input:
// FOLDER/<stem>.html, the folder made when missing. With --svg it writes
// the chart files too (svg_files.h), from the same drawing.
extern const ExportFormat kHtmlFormat;

}  // namespace dorvane::plot
