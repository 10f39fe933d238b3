#include "plot/svg_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "decimal/fixed_point_text.h"
#include "plot/fixed_text.h"

namespace dorvane::plot {

Series curve(const std::string& label, const std::string& role, std::vector<double> x, std::vector<double> y,
             int colour) {
    Series s;
    s.label = label;
    s.role = role;
    s.x = std::move(x);
    s.y = std::move(y);
    s.colour = colour;
    return s;
}

namespace {

// Geometry in CSS pixels; text of 11 px is 8.25 pt when printed as it is.
constexpr double kFont = 11;
constexpr double kTitleFont = 12;
constexpr double kTop = 24;         // the plot area's top, under the title
constexpr double kLeft = 52;        // room for the tick labels and the axis title
constexpr double kRightBare = 20;  // half of a last x tick label
constexpr double kRightScaled = 52;  // with a second scale
constexpr double kRow = 14;          // a line of the legend or the notes
constexpr double kCharWidth = 6.0;   // an average character of the font
constexpr double kPixelLimit = 1e5;  // a wild value stays a short number, clipped away

// Pixel coordinates to 0.01 px, the most of the chart's text: the text of
// append_fixed(out, v, 2) within the limit, written at out (room kPxRoom)
// for a v that is not NaN.
constexpr size_t kPxRoom = 24;
char* write_px(char* out, double v) {
    char* end = decimal::write_two_decimals(out, std::clamp(v, -kPixelLimit, kPixelLimit));
    if (end - out == 5 && std::memcmp(out, "-0.00", 5) == 0) {  // a negative that reads 0: no sign
        std::memcpy(out, "0.00", 4);
        return out + 4;
    }
    return end;
}

void append_px(std::string& out, double v) {
    if (std::isnan(v)) return append_fixed(out, v, 2);
    char text[kPxRoom];
    out.append(text, write_px(text, v));
}

// A point of a line, "x,y", in one piece.
void append_point(std::string& out, double x, double y) {
    if (std::isnan(x) || std::isnan(y)) {
        append_px(out, x);
        out += ',';
        append_px(out, y);
        return;
    }
    char text[2 * kPxRoom];
    char* p = write_px(text, x);
    *p++ = ',';
    out.append(text, write_px(p, y));
}

// A pixel coordinate among the pieces of put().
struct Px {
    double v;
};

void put_piece(std::string& out, std::string_view text) { out.append(text); }
void put_piece(std::string& out, Px p) { append_px(out, p.v); }

// Appends the pieces in order, texts as they are and Px as coordinates:
// a chart has thousands of elements, and joining their pieces with + first
// made and freed a string for each piece.
template <typename... Pieces>
void put(std::string& out, const Pieces&... pieces) {
    (put_piece(out, pieces), ...);
}

std::string exact(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

// Characters of UTF-8 text, for the width a label takes.
size_t characters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

void append_mark(std::string& out, Mark m, double x, double y, const std::string& colour) {
    const auto style = [&] { put(out, "\" fill=\"", colour, "\" stroke=\"#000\" stroke-width=\"0.8\"/>"); };
    switch (m) {
        case Mark::None: return;
        case Mark::Circle:
            put(out, "<circle class=\"mark\" cx=\"", Px{x}, "\" cy=\"", Px{y}, "\" r=\"4");
            style();
            return;
        case Mark::Square:
            put(out, "<rect class=\"mark\" x=\"", Px{x - 3.5}, "\" y=\"", Px{y - 3.5}, "\" width=\"7\" height=\"7");
            style();
            return;
        case Mark::Triangle:
            put(out, "<path class=\"mark\" d=\"M", Px{x}, " ", Px{y - 5}, "L", Px{x + 4.5}, " ", Px{y + 3.5}, "L",
                Px{x - 4.5}, " ", Px{y + 3.5}, "Z");
            style();
            return;
        case Mark::Diamond:
            put(out, "<path class=\"mark\" d=\"M", Px{x}, " ", Px{y - 5}, "L", Px{x + 5}, " ", Px{y}, "L", Px{x}, " ",
                Px{y + 5}, "L", Px{x - 5}, " ", Px{y}, "Z");
            style();
            return;
    }
}

void append_stroke(std::string& out, const Series& s, const std::string& colour) {
    put(out, " fill=\"none\" stroke=\"", colour, "\" stroke-width=\"1.5\"");
    if (s.dashed) out += " stroke-dasharray=\"6 3\"";
}

void text(std::string& out, double x, double y, std::string_view anchor, const std::string& body,
          std::string_view extra = "") {
    put(out, "<text x=\"", Px{x}, "\" y=\"", Px{y}, "\" text-anchor=\"", anchor, "\"", extra, ">");
    append_xml_text(out, body);
    out += "</text>\n";
}

const std::string& colour_of(const Series& s) {
    return palette()[static_cast<size_t>(s.colour) % palette().size()];
}

}  // namespace

const std::vector<std::string>& palette() {
    static const std::vector<std::string> colours = {
        "#0072B2", "#D55E00", "#009E73", "#CC79A7", "#E69F00", "#56B4E9", "#000000", "#999999"};
    return colours;
}

namespace {

// ASCII that XML text takes as it is.
bool plain_xml(unsigned char c) {
    return (c >= 0x20 && c < 0x7f && c != '&' && c != '<' && c != '>' && c != '"') || c == '\t' || c == '\n';
}

}  // namespace

void append_xml_text(std::string& out, std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        // A run of plain characters in one piece: most texts are nothing else.
        size_t j = i;
        while (j < s.size() && plain_xml(static_cast<unsigned char>(s[j]))) ++j;
        out.append(s.data() + i, j - i);
        i = j;
        if (i == s.size()) break;
        const unsigned char c = s[i];
        if (c < 0x80) {
            if (c == '&') out += "&amp;";
            else if (c == '<') out += "&lt;";
            else if (c == '>') out += "&gt;";
            else if (c == '"') out += "&quot;";
            else if (c < 0x20 && c != '\t' && c != '\n') out += '?';
            else if (c == 0x7f) out += '?';
            else out += static_cast<char>(c);
            ++i;
            continue;
        }
        // A well-formed UTF-8 sequence of 2 to 4 bytes is kept.
        const int n = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        bool ok = n > 0 && c >= 0xC2 && c <= 0xF4 && i + n <= s.size();
        for (int k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        if (ok && n == 3) {
            const unsigned char c1 = s[i + 1];
            ok = !(c == 0xE0 && c1 < 0xA0) && !(c == 0xED && c1 >= 0xA0);
        }
        if (ok && n == 4) {
            const unsigned char c1 = s[i + 1];
            ok = !(c == 0xF0 && c1 < 0x90) && !(c == 0xF4 && c1 >= 0x90);
        }
        if (ok) {
            out.append(s, i, n);
            i += n;
        } else {
            out += '?';
            ++i;
        }
    }
}

std::string xml_text(const std::string& s) {
    std::string out;
    append_xml_text(out, s);
    return out;
}

namespace {

// Where everything of a chart goes: the scales, the plot area, the rows
// under it, and the mapping of values to pixels.
struct Frame {
    Scale xs, ys;
    double w = 0, h = 0;  // the plot area
    double plot_bottom = 0, height = 0;
    std::vector<std::pair<double, int>> legend;  // per labelled series: its x and row
    int legend_rows = 0;

    double to_x(double v) const { return kLeft + (v - xs.lo) / (xs.hi - xs.lo) * w; }
    double to_y(double v) const { return plot_bottom - (v - ys.lo) / (ys.hi - ys.lo) * h; }
};

// The ranges of the finite points of every series.
void take_ranges(const Chart& c, double& x_lo, double& x_hi, double& y_lo, double& y_hi) {
    x_lo = y_lo = INFINITY;
    x_hi = y_hi = -INFINITY;
    for (const Series& s : c.series) {
        const size_t n = s.sets_range ? std::min(s.x.size(), s.y.size()) : 0;
        for (size_t i = 0; i < n; ++i) {
            if (!std::isfinite(s.x[i]) || !std::isfinite(s.y[i])) continue;
            x_lo = std::min(x_lo, s.x[i]);
            x_hi = std::max(x_hi, s.x[i]);
            y_lo = std::min(y_lo, s.y[i]);
            y_hi = std::max(y_hi, s.y[i]);
        }
    }
}

// Equal scales: the plot's height follows its width, within half and 1.4
// times the chart's plot height; the axis that would overflow is extended.
void make_scales_equal(Frame& f, double plot_height) {
    const double least = 0.5 * plot_height, most = 1.4 * plot_height;
    double per_unit = f.w / (f.xs.hi - f.xs.lo);
    f.h = (f.ys.hi - f.ys.lo) * per_unit;
    if (f.h < least) {
        f.h = least;
        extend(f.ys, f.ys.lo + f.h / per_unit);
    } else if (f.h > most) {
        f.h = most;
        per_unit = f.h / (f.ys.hi - f.ys.lo);
        extend(f.xs, f.xs.lo + f.w / per_unit);
    }
}

Frame frame_of(const Chart& c) {
    double x_lo, x_hi, y_lo, y_hi;
    take_ranges(c, x_lo, x_hi, y_lo, y_hi);
    Frame f;
    f.xs = scale_of(x_lo, x_hi, c.x.rule);
    f.ys = scale_of(y_lo, y_hi, c.y.rule);
    f.w = c.width - kLeft - (c.y2_factor != 0 ? kRightScaled : kRightBare);
    f.h = c.plot_height;
    if (c.equal_scale) make_scales_equal(f, c.plot_height);
    // The legend's entries flow like words: as many a row as the chart's width takes.
    const double legend_left = 10, legend_width = c.width - 2 * legend_left;
    double x = 0;
    int row = 0;
    for (const Series& s : c.series) {
        if (s.label.empty()) continue;
        const double width = 30 + kCharWidth * static_cast<double>(characters(s.label)) + 10;
        if (x > 0 && x + width > legend_width) {
            x = 0;
            ++row;
        }
        f.legend.emplace_back(legend_left + x, row);
        x += width;
    }
    f.legend_rows = f.legend.empty() ? 0 : row + 1;
    f.plot_bottom = kTop + f.h;
    f.height = f.plot_bottom + 34 + (f.legend_rows + static_cast<int>(c.notes.size())) * kRow + 6;
    return f;
}

void append_opening(std::string& out, const Chart& c, const Frame& f, bool standalone) {
    if (standalone) out += kXmlDeclaration;
    const std::string id = xml_text(c.id);
    put(out, "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" id=\"", id, "\" viewBox=\"0 0 ", Px{c.width},
        " ", Px{f.height}, "\" width=\"", Px{c.width}, "\" height=\"", Px{f.height},
        "\" font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\" font-size=\"", Px{kFont}, "\">\n");
    put(out, "<title>", xml_text(c.title), "</title>\n");
    put(out, "<rect width=\"", Px{c.width}, "\" height=\"", Px{f.height}, "\" fill=\"#ffffff\"/>\n");
    std::string title_style = " font-size=\"";
    put(title_style, Px{kTitleFont}, "\" font-weight=\"bold\"");
    text(out, c.width / 2, 16, "middle", c.title, title_style);
    put(out, "<defs><clipPath id=\"", id, "-clip\"><rect x=\"", Px{kLeft}, "\" y=\"", Px{kTop}, "\" width=\"",
        Px{f.w}, "\" height=\"", Px{f.h}, "\"/></clipPath></defs>\n");
}

// The second scale on the right: the left value times y2_factor.
void append_second_scale(std::string& out, const Chart& c, const Frame& f) {
    const double a = f.ys.lo * c.y2_factor, b = f.ys.hi * c.y2_factor;
    const double lo = std::min(a, b), hi = std::max(a, b);
    const double step = nice_step(hi - lo, 5);
    for (double t : nice_ticks(lo, hi, 5)) {
        if (t < lo - 1e-9 * step || t > hi + 1e-9 * step) continue;
        const double y = f.to_y(t / c.y2_factor);
        put(out, "<line x1=\"", Px{kLeft + f.w}, "\" y1=\"", Px{y}, "\" x2=\"", Px{kLeft + f.w + 4}, "\" y2=\"", Px{y},
            "\" stroke=\"#000\"/>\n");
        text(out, kLeft + f.w + 6, y + 4, "start", tick_text(t, step));
    }
}

// Grid, ticks and tick labels, and the frame of the plot area.
void append_axes(std::string& out, const Chart& c, const Frame& f) {
    out += "<g class=\"axes\" stroke=\"#dddddd\" stroke-width=\"1\">\n";
    for (double t : f.xs.ticks)
        put(out, "<line x1=\"", Px{f.to_x(t)}, "\" y1=\"", Px{kTop}, "\" x2=\"", Px{f.to_x(t)}, "\" y2=\"",
            Px{f.plot_bottom}, "\"/>\n");
    for (double t : f.ys.ticks)
        put(out, "<line x1=\"", Px{kLeft}, "\" y1=\"", Px{f.to_y(t)}, "\" x2=\"", Px{kLeft + f.w}, "\" y2=\"",
            Px{f.to_y(t)}, "\"/>\n");
    out += "</g>\n<g class=\"ticks\">\n";
    for (double t : f.xs.ticks) text(out, f.to_x(t), f.plot_bottom + 13, "middle", tick_text(t, f.xs.step));
    for (double t : f.ys.ticks) text(out, kLeft - 4, f.to_y(t) + 4, "end", tick_text(t, f.ys.step));
    if (c.y2_factor != 0) append_second_scale(out, c, f);
    out += "</g>\n";
    put(out, "<rect x=\"", Px{kLeft}, "\" y=\"", Px{kTop}, "\" width=\"", Px{f.w}, "\" height=\"", Px{f.h},
        "\" fill=\"none\" stroke=\"#000\"/>\n");
}

// A series' polylines: a point that is not finite breaks the line. The
// points are written in place and taken back when fewer than two make
// the line.
void append_polylines(std::string& out, const Series& s, const Frame& f) {
    constexpr std::string_view kOpening = "<polyline points=\"";
    const std::string& colour = colour_of(s);
    const size_t n = std::min(s.x.size(), s.y.size());
    size_t start = out.size();
    int count = 0;
    auto flush = [&] {
        if (count >= 2) {
            out += '"';
            append_stroke(out, s, colour);
            out += "/>\n";
        } else {
            out.resize(start);
        }
        start = out.size();
        count = 0;
    };
    for (size_t i = 0; i < n; ++i) {
        if (!std::isfinite(s.x[i]) || !std::isfinite(s.y[i])) {
            flush();  // a gap
            continue;
        }
        out += count ? std::string_view(" ") : kOpening;
        append_point(out, f.to_x(s.x[i]), f.to_y(s.y[i]));
        ++count;
    }
    flush();
}

// The series: lines clipped to the plot area, markers drawn whole over
// its edge (every marked point lies within the axes' ranges). The group
// holds the mapping so a reader (or a test) can take the plotted points
// back to values.
void append_curves(std::string& out, const Chart& c, const Frame& f) {
    put(out, "<g class=\"plot\" data-x0=\"", exact(f.xs.lo), "\" data-x1=\"", exact(f.xs.hi), "\" data-y0=\"",
        exact(f.ys.lo), "\" data-y1=\"", exact(f.ys.hi), "\" data-left=\"", Px{kLeft}, "\" data-top=\"", Px{kTop},
        "\" data-width=\"", Px{f.w}, "\" data-height=\"", Px{f.h}, "\">\n");
    const std::string id = xml_text(c.id);
    for (const Series& s : c.series) {
        put(out, "<g class=\"series ", xml_text(s.role), "\">\n");
        if (s.line) {
            put(out, "<g clip-path=\"url(#", id, "-clip)\">\n");
            append_polylines(out, s, f);
            out += "</g>\n";
        }
        const std::string& colour = colour_of(s);
        const size_t n = s.mark == Mark::None ? 0 : std::min(s.x.size(), s.y.size());
        for (size_t i = 0; i < n; ++i)
            if (std::isfinite(s.x[i]) && std::isfinite(s.y[i]))
                append_mark(out, s.mark, f.to_x(s.x[i]), f.to_y(s.y[i]), colour);
        out += "</g>\n";
    }
    out += "</g>\n";
}

void append_axis_titles(std::string& out, const Chart& c, const Frame& f) {
    text(out, kLeft + f.w / 2, f.plot_bottom + 28, "middle", c.x.title);
    const double mid = kTop + f.h / 2;
    std::string turned = " transform=\"rotate(-90 13 ";
    put(turned, Px{mid}, ")\"");
    text(out, 13, mid, "middle", c.y.title, turned);
    if (c.y2_factor != 0) {
        turned = " transform=\"rotate(90 ";
        put(turned, Px{c.width - 8}, " ", Px{mid}, ")\"");
        text(out, c.width - 8, mid, "middle", c.y2_title, turned);
    }
}

// The legend below the plot, then the notes.
void append_legend(std::string& out, const Chart& c, const Frame& f) {
    out += "<g class=\"legend\">\n";
    const double first = f.plot_bottom + 46;
    size_t k = 0;
    for (const Series& s : c.series) {
        if (s.label.empty()) continue;
        const double x = f.legend[k].first;
        const double y = first + f.legend[k].second * kRow;
        if (s.line) {
            put(out, "<line x1=\"", Px{x}, "\" y1=\"", Px{y - 4}, "\" x2=\"", Px{x + 24}, "\" y2=\"", Px{y - 4}, "\"");
            append_stroke(out, s, colour_of(s));
            out += "/>\n";
        }
        append_mark(out, s.mark, x + 12, y - 4, colour_of(s));
        text(out, x + 30, y, "start", s.label);
        ++k;
    }
    out += "</g>\n";
    for (size_t n = 0; n < c.notes.size(); ++n)
        text(out, 10, first + (f.legend_rows + static_cast<double>(n)) * kRow, "start", c.notes[n],
             " class=\"note\"");
}

}  // namespace

void append_svg(std::string& out, const Chart& c, bool standalone) {
    const Frame f = frame_of(c);
    append_opening(out, c, f, standalone);
    append_axes(out, c, f);
    append_curves(out, c, f);
    append_axis_titles(out, c, f);
    append_legend(out, c, f);
    out += "</svg>\n";
}

DrawnChart drawn(const Chart& c) {
    DrawnChart d{c.id, {}};
    append_svg(d.svg, c, false);
    return d;
}

}  // namespace dorvane::plot
