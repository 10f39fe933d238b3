// --svg DIR: the charts as SVG files of their own, written as the run goes:
// per test t<N>-deviator.svg, t<N>-pore-pressure.svg (undrained, when
// measured) or t<N>-volume.svg (drained, when measured), t<N>-path.svg and
// t<N>-stress-ratio.svg; at the end of the run the series' charts
// (run-paths.svg, run-mohr.svg, ...). The folder is made with its first
// file; per input DIR/<stem>/.
#pragma once

#include "export/exporter.h"

namespace dorvane::plot {

extern const ExportFormat kSvgFormat;

}  // namespace dorvane::plot
