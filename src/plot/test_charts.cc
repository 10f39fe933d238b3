#include "plot/test_charts.h"

#include <cmath>

namespace dorvane::plot {

namespace {

// The resolutions below which an axis is not scaled (AxisRule::min_span).
constexpr double kStressSpan = 1;  // kPa
constexpr double kStrainSpan = 1;  // %
constexpr double kRatioSpan = 0.5;

constexpr const char* kMeasuredPore[] = {"deviator", "pore-pressure", "path", "stress-ratio"};
constexpr const char* kMeasuredVolume[] = {"deviator", "volume", "path", "stress-ratio"};
constexpr const char* kNeither[] = {"deviator", "path", "stress-ratio"};

// Appended in order rather than `"t" + std::to_string(...)`: GCC 12 at -O3 takes
// that insert at the front for an overlapping copy (-Wrestrict).
std::string id_of(const Run& run, const char* name) {
    std::string id = "t";
    id += std::to_string(run.NTEST);
    id += '-';
    id += name;
    return id;
}

// A value of readings 1..rows.
template <typename Value>
std::vector<double> values(const TestFacts& f, Value value) {
    std::vector<double> v;
    v.reserve(f.si.size());
    for (int i = 1; i <= f.rows(); ++i) v.push_back(value(i));
    return v;
}

// A member of ReadingSi as a value of reading i.
auto member(const TestFacts& f, Real ReadingSi::*m) {
    return [&f, m](int i) { return static_cast<double>((f.at(i).*m).v); };
}

// One point of a curve as a series of its own (failure, ultimate).
Series point(const std::string& label, const std::string& role, double x, double y, int colour, Mark mark) {
    Series s = curve(label, role, {x}, {y}, colour);
    s.line = false;
    s.mark = mark;
    return s;
}

// The marked readings of a curve (x, y given per reading): the failure of
// each criterion and the ultimate reading (the sheet's table gives their
// reading numbers). The two failures share a marker when they are the same
// reading.
template <typename X, typename Y>
void add_marks(Chart& c, const TestFacts& f, X x, Y y) {
    const int d = f.max_deviator, r = f.max_stress_ratio;
    if (d && d == r) {
        c.series.push_back(point("Failure, both criteria", "failure", x(d), y(d), 1,
                                 Mark::Circle));
    } else {
        if (d)
            c.series.push_back(point("Max. σ1 − σ3", "failure", x(d), y(d), 1,
                                     Mark::Circle));
        if (r)
            c.series.push_back(point(f.effective_known() ? "Max. σ1′/σ3′" : "Max. σ1/σ3", "failure-ratio", x(r), y(r),
                                     3, Mark::Diamond));
    }
    if (f.ultimate)
        c.series.push_back(point("Ultimate", "ultimate", x(f.ultimate),
                                 y(f.ultimate), 2, Mark::Square));
}

Chart strain_chart(const TestView& t, const char* name, const std::string& title, const std::string& y_title,
                   double y_span) {
    Chart c;
    c.id = id_of(t.run, name);
    c.title = title;
    c.x = {"Axial strain (%)", {kStrainSpan, true}};
    c.y = {y_title, {y_span, true}};
    return c;
}

// A curve of value(i) against axial strain with its marked readings; the
// curve has no legend entry of its own (the axis names it).
template <typename Value>
void draw_on_strain(Chart& c, const TestFacts& f, Value value, int colour) {
    const auto strain = member(f, &ReadingSi::axial_strain_pct);
    c.series.push_back(curve("", "curve", values(f, strain), values(f, value), colour));
    add_marks(c, f, strain, value);
}

NamedChart deviator_chart(const TestView& t, const TestFacts& f) {
    Chart c = strain_chart(t, "deviator", "Deviator stress", "σ1 − σ3 (kPa)", kStressSpan);
    c.y2_title = "σ1 − σ3 (kgf/cm2)";
    c.y2_factor = 1 / static_cast<double>(t.run.KPAFAC.v);
    draw_on_strain(c, f, member(f, &ReadingSi::deviator_stress_kPa), 0);
    return {"deviator", c};
}

NamedChart pore_pressure_chart(const TestView& t, const TestFacts& f) {
    Chart c = strain_chart(t, "pore-pressure", "Change of pore pressure", "Δu since reading 1 (kPa)", kStressSpan);
    draw_on_strain(c, f, member(f, &ReadingSi::excess_pore_pressure_kPa), 3);
    return {"pore-pressure", c};
}

// VOLSTRN is positive for an increase of volume and holds, at the first
// reading already, the cell's volume corrections; the chart shows its
// change since the first reading with the sign turned: compression positive.
NamedChart volume_chart(const TestView& t, const TestFacts& f) {
    Chart c = strain_chart(t, "volume", "Volumetric strain", "εv (%), compression +", kStrainSpan);
    const double first = f.at(1).volumetric_strain_pct.v;
    draw_on_strain(c, f, [&](int i) { return first - f.at(i).volumetric_strain_pct.v; }, 2);
    c.notes = {"εv = VOLSTRN(1) − VOLSTRN: compression positive",
               "(the report's VOLSTRN grows with the volume)"};
    return {"volume", c};
}

NamedChart path_chart(const TestView& t, const TestFacts& f) {
    Chart c;
    c.id = id_of(t.run, "path");
    c.title = f.effective_known() ? "Stress path" : "Stress path (total; pore pressure not measured)";
    c.x = {f.effective_known() ? "s′, s (kPa)" : "s (kPa)", {kStressSpan, true}};
    c.y = {"t (kPa)", {kStressSpan, true}};
    const auto tau = member(f, &ReadingSi::t_kPa);
    const auto s_total = member(f, &ReadingSi::s_kPa);
    Series total = curve("Total (s, t)", "total", values(f, s_total), values(f, tau), 4);
    total.dashed = true;
    if (f.effective_known()) {
        const auto s_eff = member(f, &ReadingSi::s_eff_kPa);
        c.series.push_back(curve("Effective (s′, t)", "effective", values(f, s_eff), values(f, tau), 0));
        c.series.push_back(total);
        add_marks(c, f, s_eff, tau);
    } else {
        c.series.push_back(total);
        add_marks(c, f, s_total, tau);
    }
    return {"path", c};
}

// S1/S3 of the readings with a positive effective sigma3; the others (a
// ratio without meaning) leave gaps.
NamedChart stress_ratio_chart(const TestView& t, const TestFacts& f) {
    const std::string ratio = f.effective_known() ? "σ1′/σ3′" : "σ1/σ3";
    Chart c = strain_chart(t, "stress-ratio", "Principal stress ratio", ratio, kRatioSpan);
    c.y.rule.from_zero = false;
    draw_on_strain(c, f, [&](int i) {
        const ReadingSi& r = f.at(i);
        return r.sigma3_eff_kPa.v > 0 ? static_cast<double>(r.stress_ratio.v) : NAN;
    }, 5);
    return {"stress-ratio", c};
}

}  // namespace

std::span<const char* const> test_chart_names(const TestFacts& f) {
    if (f.pore_pressure_chart()) return kMeasuredPore;
    if (f.volume_chart()) return kMeasuredVolume;
    return kNeither;
}

std::vector<NamedChart> test_charts(const TestView& t, const TestFacts& f) {
    std::vector<NamedChart> charts;
    charts.push_back(deviator_chart(t, f));
    if (f.pore_pressure_chart()) charts.push_back(pore_pressure_chart(t, f));
    if (f.volume_chart()) charts.push_back(volume_chart(t, f));
    charts.push_back(path_chart(t, f));
    charts.push_back(stress_ratio_chart(t, f));
    return charts;
}

}  // namespace dorvane::plot
