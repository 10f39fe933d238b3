#include "plot/html_text.h"

#include <cmath>

#include "plot/fixed_text.h"
#include "plot/svg_chart.h"

namespace dorvane::plot {

std::string esc(const std::string& s) { return xml_text(s); }

std::string num(double v, int decimals) {
    if (!std::isfinite(v)) return "&#8212;";
    return fixed_text(v, decimals);
}

std::string trimmed(const std::string& s) {
    const size_t end = s.find_last_not_of(' ');
    return end == std::string::npos ? "" : s.substr(0, end + 1);
}

LabelledTable::LabelledTable(const std::string& caption, const std::string& css_class)
    : html_("<table class=\"" + css_class + "\"><caption>" + esc(caption) +
            "</caption>\n<colgroup><col class=\"label\"><col class=\"value\"><col class=\"unit\"></colgroup>\n") {}

void LabelledTable::row(const std::string& label, const std::string& value, const std::string& unit) {
    // Appended piece by piece: joined with + first, each row made and
    // freed a string for every piece.
    html_ += "<tr><td>";
    append_xml_text(html_, label);
    html_ += "</td><td class=\"num\">";
    html_ += value;
    html_ += "</td><td class=\"unit\">";
    append_xml_text(html_, unit);
    html_ += "</td></tr>\n";
}

std::string LabelledTable::done() const { return html_ + "</table>\n"; }

}  // namespace dorvane::plot
