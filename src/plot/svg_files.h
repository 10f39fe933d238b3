// --svg DIR: the charts as SVG files of their own, written as the run goes:
// per test t<N>-deviator.svg, t<N>-pore-pressure.svg (undrained, when
// measured) or t<N>-volume.svg (drained, when measured), t<N>-path.svg and
// t<N>-stress-ratio.svg; at the end of the run the series' charts
// (run-paths.svg, run-mohr.svg, ...). The folder is made with its first
// file; per input DIR/<stem>/. With --html too, the page's exporter writes
// the files of the charts it draws (html_report.h), so that each chart is
// drawn once.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "export/exporter.h"
#include "plot/drawn_run.h"

namespace dorvane::plot {

// The folder of the chart files of a run: --svg's, or its <stem>/ per input.
std::string svg_folder(const FormatOptions& given, const RunOutputs& outputs);

// Writes drawn charts into files of the folder, each closed at once.
class SvgFolder {
public:
    explicit SvgFolder(std::string folder) : folder_(std::move(folder)) {}

    void write_test(const TestView& t, const DrawnTest& d);
    void write_series(const DrawnSeries& d);

private:
    void write(const DrawnChart& c, bool of_test);

    std::string folder_;
    int series_ = -1;
    std::span<const char* const> series_names_;
};

extern const ExportFormat kSvgFormat;

}  // namespace dorvane::plot
