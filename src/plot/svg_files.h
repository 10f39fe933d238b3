// --svg DIR: the charts as SVG files of their own, written as the run goes:
// per test t<N>-deviator.svg, t<N>-volume.svg, t<N>-pore-pressure.svg,
// t<N>-path.svg, at the end of the run run-paths.svg and run-mohr.svg. The
// folder is made with its first file; per input DIR/<stem>/.
#pragma once

#include "export/exporter.h"

namespace dorvane::plot {

extern const ExportFormat kSvgFormat;

}  // namespace dorvane::plot
