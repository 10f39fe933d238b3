// A small chart writer of our own: one x-y chart as deterministic SVG text
// (axes with round tick values, axis titles with units, a legend and notes
// below the plot, curves clipped to the plot area, markers never clipped, a
// palette that colour-blind readers can tell apart). A value that is not
// finite leaves a gap in its curve and is never written. The text is sized
// to be printed as it is: a chart of kHalfWidth fills half an A4 page's
// width with its text at 8.25 pt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "plot/axis_scale.h"

namespace dorvane::plot {

enum class Mark { None, Circle, Square, Triangle, Diamond };

struct Series {
    std::string label;   // legend text; empty: not in the legend
    std::string role;    // class of the series' elements (for styling and tests)
    std::vector<double> x, y;
    int colour = 0;      // index into the palette, taken modulo its size
    bool line = true;    // joined by a polyline
    bool dashed = false;
    Mark mark = Mark::None;
    bool sets_range = true;  // false: drawn within the others' ranges (an envelope line)
};

// A series of points joined by a line, in a colour of the palette.
Series curve(const std::string& label, const std::string& role, std::vector<double> x, std::vector<double> y,
             int colour);

struct Axis {
    std::string title;  // with its unit, e.g. "Axial strain (%)"
    AxisRule rule;
};

// Widths of a chart in CSS pixels: half and the whole of an A4 page's
// text width (186 mm) with a gap between two charts.
inline constexpr double kHalfWidth = 340;
inline constexpr double kFullWidth = 700;

struct Chart {
    std::string id;  // unique within a page: prefixes the clip path's id
    std::string title;
    Axis x, y;
    // A second scale on the right: the left value times y2_factor (0: none).
    std::string y2_title;
    double y2_factor = 0;
    bool equal_scale = false;  // one unit is as long on both axes (Mohr circles)
    double width = kHalfWidth;
    double plot_height = 150;  // with equal scales, within half and 1.4 times this
    std::vector<Series> series;
    std::vector<std::string> notes;  // lines under the legend (a sign convention)
};

// The palette (Okabe and Ito), strong colours first.
const std::vector<std::string>& palette();

// Text made safe inside XML: & < > " escaped, bytes that are no valid UTF-8
// and control characters replaced by '?'.
std::string xml_text(const std::string& s);
// The same text appended to out.
void append_xml_text(std::string& out, std::string_view s);

// What a file of its own has before the <svg> element.
inline constexpr const char* kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Appends the chart as an <svg> element; standalone puts kXmlDeclaration
// before it.
void append_svg(std::string& out, const Chart& chart, bool standalone);

// A chart drawn once, for the page and for its file alike: its id and its
// <svg> element (append_svg, not standalone).
struct DrawnChart {
    std::string id;
    std::string svg;
};
DrawnChart drawn(const Chart& chart);

}  // namespace dorvane::plot
