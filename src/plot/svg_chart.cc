#include "plot/svg_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "records/portable_math.h"

namespace dorvane::plot {

namespace {

constexpr double kWidth = 640;
constexpr double kLeft = 72;
constexpr double kTop = 40;
constexpr double kPlotHeight = 300;
constexpr double kLegendRow = 18;
constexpr double kPixelLimit = 1e5;  // a wild value stays a short number, clipped away

// Fixed formatting, so the same chart gives the same bytes; never "-0".
std::string fixed(double v, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    std::string s = text;
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

std::string px(double v) { return fixed(std::clamp(v, -kPixelLimit, kPixelLimit), 2); }

std::string exact(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%.9g", v);
    return text;
}

double nice_step(double range, int target) {
    const double raw = range / target;
    const double mag = math::pow(10.0, std::floor(math::log10(raw)));
    const double f = raw / mag;
    const double nice = f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10;
    return nice * mag;
}

// Multiples of step from the one at or below lo to the one at or above hi.
std::vector<double> ticks_of(double lo, double hi, double step) {
    std::vector<double> t;
    const double first = std::floor(lo / step + 1e-9);
    const double last = std::ceil(hi / step - 1e-9);
    for (double k = first; k <= last && t.size() < 200; k += 1) t.push_back(k * step);
    return t;
}

struct Range {
    double lo = INFINITY, hi = -INFINITY;
    void take(double v) {
        if (!std::isfinite(v)) return;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    bool empty() const { return lo > hi; }
};

// Axis range, tick values and their step.
struct Scale {
    double lo = 0, hi = 1, step = 1;
    std::vector<double> ticks;
};

Scale scale_of(Range r, bool from_zero) {
    if (r.empty()) r = Range{0, 1};
    if (from_zero) r.take(0);
    if (r.hi - r.lo < 1e-12 * std::max(1.0, std::fabs(r.hi))) {
        const double pad = r.hi == 0 ? 1 : std::fabs(r.hi) * 0.1;
        r.lo -= pad;
        r.hi += pad;
    }
    Scale s;
    s.step = nice_step(r.hi - r.lo, 5);
    s.ticks = ticks_of(r.lo, r.hi, s.step);
    s.lo = s.ticks.front();
    s.hi = s.ticks.back();
    return s;
}

// Extends a scale's upper end, keeping its step; ticks stay within it.
void extend(Scale& s, double hi) {
    s.hi = hi;
    s.ticks.clear();
    for (double t : ticks_of(s.lo, hi, s.step))
        if (t <= hi + 1e-9 * s.step) s.ticks.push_back(t);
}

int decimals_of(double step) {
    int d = 0;
    while (d < 8 && std::fabs(step * math::pow(10.0, d) - std::round(step * math::pow(10.0, d))) > 1e-6)
        ++d;
    return d;
}

void append_mark(std::string& out, Mark m, double x, double y, const std::string& colour) {
    const std::string style = "\" fill=\"" + colour + "\" stroke=\"#000\" stroke-width=\"0.8\"/>";
    switch (m) {
        case Mark::None: return;
        case Mark::Circle:
            out += "<circle class=\"mark\" cx=\"" + px(x) + "\" cy=\"" + px(y) + "\" r=\"4.5" + style;
            return;
        case Mark::Square:
            out += "<rect class=\"mark\" x=\"" + px(x - 4) + "\" y=\"" + px(y - 4) +
                   "\" width=\"8\" height=\"8" + style;
            return;
        case Mark::Triangle:
            out += "<path class=\"mark\" d=\"M" + px(x) + " " + px(y - 5.5) + "L" + px(x + 5) + " " +
                   px(y + 4) + "L" + px(x - 5) + " " + px(y + 4) + "Z" + style;
            return;
        case Mark::Diamond:
            out += "<path class=\"mark\" d=\"M" + px(x) + " " + px(y - 5.5) + "L" + px(x + 5.5) + " " +
                   px(y) + "L" + px(x) + " " + px(y + 5.5) + "L" + px(x - 5.5) + " " + px(y) + "Z" +
                   style;
            return;
    }
}

std::string stroke_of(const Series& s, const std::string& colour) {
    std::string a = " fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"1.8\"";
    if (s.dashed) a += " stroke-dasharray=\"7 4\"";
    return a;
}

void text(std::string& out, double x, double y, const std::string& anchor, const std::string& body,
          const std::string& extra = "") {
    out += "<text x=\"" + px(x) + "\" y=\"" + px(y) + "\" text-anchor=\"" + anchor + "\"" + extra +
           ">" + xml_text(body) + "</text>\n";
}

}  // namespace

const std::vector<std::string>& palette() {
    static const std::vector<std::string> colours = {
        "#0072B2", "#D55E00", "#009E73", "#CC79A7", "#E69F00", "#56B4E9", "#000000", "#999999"};
    return colours;
}

std::vector<double> nice_ticks(double lo, double hi, int target) {
    if (!(hi > lo)) return {lo};
    return ticks_of(lo, hi, nice_step(hi - lo, target));
}

std::string tick_text(double v, double step) { return fixed(v, decimals_of(step)); }

std::string xml_text(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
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
    return out;
}

namespace {

// Where everything of a chart goes: the scales, the plot area and the
// legend's shape, and the mapping of values to pixels.
struct Frame {
    Scale xs, ys;
    double w = 0, h = 0;  // the plot area
    double plot_bottom = 0, height = 0;
    int columns = 2;      // legend entries a row

    double to_x(double v) const { return kLeft + (v - xs.lo) / (xs.hi - xs.lo) * w; }
    double to_y(double v) const { return plot_bottom - (v - ys.lo) / (ys.hi - ys.lo) * h; }
};

// The ranges of the finite points of every series.
void take_ranges(const Chart& c, Range& xr, Range& yr) {
    for (const Series& s : c.series) {
        const size_t n = std::min(s.x.size(), s.y.size());
        for (size_t i = 0; i < n; ++i) {
            if (!std::isfinite(s.x[i]) || !std::isfinite(s.y[i])) continue;
            xr.take(s.x[i]);
            yr.take(s.y[i]);
        }
    }
}

// Equal scales: the plot's height follows its width, within 160..420
// pixels; the axis that would overflow is extended instead.
void make_scales_equal(Frame& f) {
    double per_unit = f.w / (f.xs.hi - f.xs.lo);
    f.h = (f.ys.hi - f.ys.lo) * per_unit;
    if (f.h < 160) {
        f.h = 160;
        extend(f.ys, f.ys.lo + f.h / per_unit);
    } else if (f.h > 420) {
        f.h = 420;
        per_unit = f.h / (f.ys.hi - f.ys.lo);
        extend(f.xs, f.xs.lo + f.w / per_unit);
    }
}

Frame frame_of(const Chart& c) {
    Range xr, yr;
    take_ranges(c, xr, yr);
    Frame f;
    f.xs = scale_of(xr, c.x_from_zero);
    f.ys = scale_of(yr, c.y_from_zero);
    const double right = c.y2_factor != 0 ? 72 : 28;
    f.w = kWidth - kLeft - right;
    f.h = kPlotHeight;
    if (c.equal_scale) make_scales_equal(f);
    // Two entries a row, one when a label is too long for half the width.
    int legend_entries = 0;
    for (const Series& s : c.series) {
        legend_entries += !s.label.empty();
        if (s.label.size() > 40) f.columns = 1;
    }
    const int legend_rows = (legend_entries + f.columns - 1) / f.columns;
    f.plot_bottom = kTop + f.h;
    f.height = f.plot_bottom + 50 + legend_rows * kLegendRow + 6;
    return f;
}

void append_opening(std::string& out, const Chart& c, const Frame& f, bool standalone) {
    if (standalone) out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\" id=\"" + xml_text(c.id) +
           "\" viewBox=\"0 0 " + px(kWidth) + " " + px(f.height) + "\" width=\"" + px(kWidth) +
           "\" height=\"" + px(f.height) +
           "\" font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\" font-size=\"12\">\n";
    out += "<title>" + xml_text(c.title) + "</title>\n";
    out += "<rect width=\"" + px(kWidth) + "\" height=\"" + px(f.height) + "\" fill=\"#ffffff\"/>\n";
    text(out, kWidth / 2, 22, "middle", c.title, " font-size=\"14\" font-weight=\"bold\"");
    out += "<defs><clipPath id=\"" + xml_text(c.id) + "-clip\"><rect x=\"" + px(kLeft) + "\" y=\"" +
           px(kTop) + "\" width=\"" + px(f.w) + "\" height=\"" + px(f.h) + "\"/></clipPath></defs>\n";
}

// The second scale on the right: the left value times y2_factor.
void append_second_scale(std::string& out, const Chart& c, const Frame& f) {
    const double a = f.ys.lo * c.y2_factor, b = f.ys.hi * c.y2_factor;
    const double lo = std::min(a, b), hi = std::max(a, b);
    const double step = nice_step(hi - lo, 5);
    for (double t : ticks_of(lo, hi, step)) {
        if (t < lo - 1e-9 * step || t > hi + 1e-9 * step) continue;
        const double y = f.to_y(t / c.y2_factor);
        out += "<line x1=\"" + px(kLeft + f.w) + "\" y1=\"" + px(y) + "\" x2=\"" + px(kLeft + f.w + 5) +
               "\" y2=\"" + px(y) + "\" stroke=\"#000\"/>\n";
        text(out, kLeft + f.w + 8, y + 4, "start", tick_text(t, step));
    }
}

// Grid, ticks and tick labels, and the frame of the plot area.
void append_axes(std::string& out, const Chart& c, const Frame& f) {
    out += "<g class=\"axes\" stroke=\"#dddddd\" stroke-width=\"1\">\n";
    for (double t : f.xs.ticks)
        out += "<line x1=\"" + px(f.to_x(t)) + "\" y1=\"" + px(kTop) + "\" x2=\"" + px(f.to_x(t)) +
               "\" y2=\"" + px(f.plot_bottom) + "\"/>\n";
    for (double t : f.ys.ticks)
        out += "<line x1=\"" + px(kLeft) + "\" y1=\"" + px(f.to_y(t)) + "\" x2=\"" + px(kLeft + f.w) +
               "\" y2=\"" + px(f.to_y(t)) + "\"/>\n";
    out += "</g>\n<g class=\"ticks\">\n";
    for (double t : f.xs.ticks) text(out, f.to_x(t), f.plot_bottom + 16, "middle", tick_text(t, f.xs.step));
    for (double t : f.ys.ticks) text(out, kLeft - 6, f.to_y(t) + 4, "end", tick_text(t, f.ys.step));
    if (c.y2_factor != 0) append_second_scale(out, c, f);
    out += "</g>\n";
    out += "<rect x=\"" + px(kLeft) + "\" y=\"" + px(kTop) + "\" width=\"" + px(f.w) + "\" height=\"" +
           px(f.h) + "\" fill=\"none\" stroke=\"#000\"/>\n";
}

// A series' polylines: a point that is not finite breaks the line.
void append_polylines(std::string& out, const Series& s, const std::string& colour, const Frame& f) {
    const size_t n = std::min(s.x.size(), s.y.size());
    std::string points;
    int count = 0;
    auto flush = [&] {
        if (count >= 2) out += "<polyline points=\"" + points + "\"" + stroke_of(s, colour) + "/>\n";
        points.clear();
        count = 0;
    };
    for (size_t i = 0; i < n; ++i) {
        if (!std::isfinite(s.x[i]) || !std::isfinite(s.y[i])) {
            flush();  // a gap
            continue;
        }
        if (count) points += ' ';
        points += px(f.to_x(s.x[i])) + "," + px(f.to_y(s.y[i]));
        ++count;
    }
    flush();
}

// The curves, clipped to the plot area; the group holds the mapping so a
// reader (or a test) can take the plotted points back to values.
void append_curves(std::string& out, const Chart& c, const Frame& f) {
    out += "<g class=\"plot\" clip-path=\"url(#" + xml_text(c.id) + "-clip)\" data-x0=\"" +
           exact(f.xs.lo) + "\" data-x1=\"" + exact(f.xs.hi) + "\" data-y0=\"" + exact(f.ys.lo) +
           "\" data-y1=\"" + exact(f.ys.hi) + "\" data-left=\"" + px(kLeft) + "\" data-top=\"" +
           px(kTop) + "\" data-width=\"" + px(f.w) + "\" data-height=\"" + px(f.h) + "\">\n";
    for (const Series& s : c.series) {
        const std::string& colour = palette()[static_cast<size_t>(s.colour) % palette().size()];
        out += "<g class=\"series " + xml_text(s.role) + "\">\n";
        if (s.line) append_polylines(out, s, colour, f);
        const size_t n = std::min(s.x.size(), s.y.size());
        for (size_t i = 0; i < n; ++i)
            if (std::isfinite(s.x[i]) && std::isfinite(s.y[i]))
                append_mark(out, s.mark, f.to_x(s.x[i]), f.to_y(s.y[i]), colour);
        out += "</g>\n";
    }
    out += "</g>\n";
}

void append_axis_titles(std::string& out, const Chart& c, const Frame& f) {
    text(out, kLeft + f.w / 2, f.plot_bottom + 38, "middle", c.x_title);
    const double mid = kTop + f.h / 2;
    text(out, 18, mid, "middle", c.y_title, " transform=\"rotate(-90 18 " + px(mid) + ")\"");
    if (c.y2_factor != 0)
        text(out, kWidth - 14, mid, "middle", c.y2_title,
             " transform=\"rotate(90 " + px(kWidth - 14) + " " + px(mid) + ")\"");
}

// The legend below the plot.
void append_legend(std::string& out, const Chart& c, const Frame& f) {
    out += "<g class=\"legend\">\n";
    int k = 0;
    for (const Series& s : c.series) {
        if (s.label.empty()) continue;
        const std::string& colour = palette()[static_cast<size_t>(s.colour) % palette().size()];
        const double x = kLeft + (k % f.columns) * (f.w / 2);
        const double y = f.plot_bottom + 58 + (k / f.columns) * kLegendRow;
        if (s.line)
            out += "<line x1=\"" + px(x) + "\" y1=\"" + px(y - 4) + "\" x2=\"" + px(x + 26) +
                   "\" y2=\"" + px(y - 4) + "\"" + stroke_of(s, colour) + "/>\n";
        append_mark(out, s.mark, x + 13, y - 4, colour);
        text(out, x + 32, y, "start", s.label);
        ++k;
    }
    out += "</g>\n";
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

}  // namespace dorvane::plot
