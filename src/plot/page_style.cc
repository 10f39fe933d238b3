#include "plot/page_style.h"

namespace dorvane::plot {

// The charts are drawn for their printed width (svg_chart.h: kHalfWidth,
// kFullWidth), so that their text is printed at 8.25 pt; the page is as
// wide on screen as on paper. On paper the run header (and the warnings on
// the input under it) takes the first page, each test the next, the
// series the last.
const char* const kPageStyle = R"(<style>
@page { size: A4 portrait; margin: 12mm; }
body { font-family: "DejaVu Sans", Arial, Helvetica, sans-serif; font-size: 9pt; line-height: 1.25; color: #000;
  margin: 0 auto; max-width: 186mm; padding: 8px; }
h1 { font-size: 14pt; margin: 2px 0 6px; }
h2 { font-size: 12pt; margin: 0 0 2px; }
p { margin: 2px 0; }
p.titles { margin: 0 0 6px; white-space: pre-wrap; font-family: "DejaVu Sans Mono", monospace; font-size: 8.5pt; }
section { border-top: 2px solid #444; margin-top: 14px; padding-top: 6px; }
.blocks { display: grid; grid-template-columns: repeat(3, 1fr); gap: 3mm; align-items: start; }
.halves { display: grid; grid-template-columns: 1fr 1fr; gap: 3mm; align-items: start; margin-top: 4px; }
table { border-collapse: collapse; width: 100%; font-size: 8pt; line-height: 1.15; table-layout: fixed; }
caption { text-align: left; font-weight: bold; font-size: 9pt; padding: 2px 0 1px; }
td, th { border: 1px solid #aaa; padding: 1px 3px; text-align: left; vertical-align: top; overflow-wrap: anywhere; }
th { background: #eee; font-weight: bold; }
td.num, th.num { text-align: right; font-variant-numeric: tabular-nums; }
table.values col.label { width: 60%; }
table.values col.value { width: 22%; }
table.failure col.label { width: 37%; }
table.failure col.unit { width: 11%; }
table.summary, table.fits { table-layout: auto; margin-top: 4px; }
table.summary td { white-space: nowrap; }
table.summary th, table.summary td { padding: 1px 2px; }
p.type { font-weight: bold; margin: 0 0 2px; }
.charts { display: grid; grid-template-columns: 1fr 1fr; gap: 3mm; margin-top: 6px; }
.series .charts { grid-template-columns: 1fr; }
svg.chart { display: block; width: 100%; height: auto; }
p.note { font-size: 8pt; color: #333; }
p.error { color: #a00; font-weight: bold; }
@media print {
  body { max-width: none; padding: 0; }
  section { break-before: page; border-top: none; margin-top: 0; padding-top: 0; }
  table, tr, svg.chart, .blocks, .halves { break-inside: avoid; }
  caption, h2 { break-after: avoid; }
}
</style>
)";

}  // namespace dorvane::plot
