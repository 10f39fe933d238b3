#include "plot/run_charts.h"

#include <cmath>

#include "decimal/fixed_point_text.h"
#include "records/portable_math.h"
#include "specimen/layout_kind.h"

namespace dorvane::plot {

namespace {

constexpr double kPi = 3.14159265358979323846;

std::string fixed(double v, int decimals) {
    if (!std::isfinite(v)) return "not finite";
    std::string s;
    decimal::append_fixed_point(s, v, decimals);
    return s;
}

// Test colours of the series charts; black, vermilion and green draw the fits.
constexpr int kTestColours[] = {0, 3, 5, 4, 7};
constexpr Mark kTestMarks[] = {Mark::Circle, Mark::Square, Mark::Triangle, Mark::Diamond};

int index_of(Criterion c) { return c == Criterion::MaxDeviator ? 0 : 1; }

const char* criterion_text(Criterion c) { return c == Criterion::MaxDeviator ? "max. σ1 − σ3" : "max. stress ratio"; }

std::string test_label(const TestPoints& t) {
    return "Test " + std::to_string(t.test) + (t.testno.empty() ? "" : " (" + t.testno + ")");
}

// A half circle from centre and radius.
Series circle(const std::string& label, const std::string& role, double centre, double radius, int colour) {
    Series c = curve(label, role, {}, {}, colour);
    for (int a = 0; a <= 72; ++a) {
        const double th = kPi * a / 72;
        c.x.push_back(centre - radius * math::cos(th));
        c.y.push_back(radius * math::sin(th));
    }
    return c;
}

// What a Mohr chart draws: the stresses, the criterion, the fits that belong.
struct MohrKind {
    bool effective;
    Criterion criterion;
    bool applies(TestType type) const { return effective ? effective_applies(type) : total_applies(type); }
    bool takes(const EnvelopeFit& f) const {
        if (f.fit == FitKind::PowerCurve) return false;  // no straight line in the Mohr plane
        if (f.fit == FitKind::Undrained) return !effective;
        return effective ? f.set.stresses == Stresses::Effective : f.set.stresses == Stresses::Total;
    }
};

std::string fit_label(const EnvelopeFit& f, bool effective) {
    const std::string prime = effective ? "′" : "";
    const std::string r = std::isfinite(f.R.v) ? ", R = " + fixed(f.R.v, 3) : "";
    switch (f.fit) {
        case FitKind::Undrained: return "cu = " + fixed(f.c_kPa.v, 1) + " kPa (mean t of the UU tests)";
        case FitKind::ThroughOrigin: return "Through origin: φ" + prime + " = " + fixed(f.phi_deg.v, 1) + "°" + r;
        case FitKind::OrdinaryLinear:
            return "Least squares: c" + prime + " = " + fixed(f.c_kPa.v, 1) + " kPa, φ" + prime + " = " +
                   fixed(f.phi_deg.v, 1) + "°" + r;
        case FitKind::PowerCurve: return "Power curve";
    }
    return "";
}

// The centre (s or s') and radius (t) of a test's circle.
bool circle_of(const TestPoints& t, const MohrKind& k, double& centre, double& radius) {
    const SummaryRow& row = t.rows[static_cast<size_t>(index_of(k.criterion))];
    if (row.reading == 0) return false;
    centre = k.effective ? row.at.s_eff_kPa.v : row.at.s_kPa.v;
    radius = row.at.t_kPa.v;
    return std::isfinite(centre) && std::isfinite(radius);
}

NamedChart mohr_chart(const RunPoints& points, const MohrKind& k, const std::vector<EnvelopeFit>& fits) {
    Chart c;
    const bool ratio = k.criterion == Criterion::MaxStressRatio;
    const std::string name = std::string("mohr-") + (k.effective ? "effective" : "total") +
                             (ratio ? "-max-stress-ratio" : "-max-deviator");
    c.id = "run-" + name;
    c.title = std::string("Mohr circles, ") + (k.effective ? "effective" : "total") + " stresses, at " +
              criterion_text(k.criterion);
    c.x = {k.effective ? "σ′ (kPa)" : "σ (kPa)", {1, true}};
    c.y = {"τ (kPa)", {1, true}};
    c.equal_scale = true;
    c.width = kFullWidth;
    c.plot_height = 200;
    double reach = 1;  // the right end of the largest circle
    size_t n = 0;
    Series tops = curve("Tops of the circles, " + points.which(), "failure", {}, {}, 0);
    tops.line = false;
    tops.mark = Mark::Circle;
    for (const TestPoints& t : points.kept()) {
        double centre, radius;
        if (!k.applies(t.type) || !circle_of(t, k, centre, radius)) continue;
        reach = std::max(reach, centre + radius);
        if (points.detailed()) {
            const int colour = kTestColours[n % std::size(kTestColours)];
            c.series.push_back(circle(points.kept().size() <= 12 ? test_label(t) : "", "circle", centre, radius, colour));
        } else {
            tops.x.push_back(centre);
            tops.y.push_back(radius);
        }
        ++n;
    }
    if (!points.detailed()) {
        c.series.push_back(tops);
        Series note = curve("Circles are drawn for runs of up to " + std::to_string(kDetailedTests) + " tests",
                            "note", {}, {}, 7);
        note.line = false;
        c.series.push_back(note);
    }
    // Under report option 9, the circles at the ultimate reading and their envelope.
    const bool with_ultimate = k.effective && !ratio;
    if (with_ultimate && points.detailed())
        for (const TestPoints& t : points.kept()) {
            if (!t.ultimate || !effective_applies(t.type)) continue;
            Series u = circle("", "ultimate-circle", t.ultimate_sig, t.ultimate_tau, 7);
            u.dashed = true;
            c.series.push_back(u);
        }
    const double end = reach * 1.05;
    for (const EnvelopeFit& f : fits) {
        const bool ultimate = f.set.ultimate;
        if (ultimate ? !with_ultimate : !k.takes(f)) continue;
        const double phi = f.phi_deg.v * kPi / 180, coh = f.c_kPa.v;
        Series line = curve((ultimate ? "Ultimate: " : "") + fit_label(f, k.effective), 
                            ultimate ? "fit-ultimate" : f.fit == FitKind::Undrained ? "fit-undrained"
                                     : f.fit == FitKind::ThroughOrigin             ? "fit-origin"
                                                                                   : "fit-ordinary",
                            {0, end}, {coh, coh + math::tan(phi) * end},
                            f.fit == FitKind::ThroughOrigin ? 6 : ultimate ? 2 : 1);
        line.dashed = ultimate || f.fit == FitKind::ThroughOrigin;
        line.sets_range = false;
        c.series.push_back(line);
    }
    return {name, c};
}

// The effective stress paths with the failure points at the report's
// criterion and its envelopes in the s'-t plane.
NamedChart paths_chart(const RunPoints& points, const std::vector<EnvelopeFit>& fits) {
    Chart c;
    c.id = "run-paths";
    c.title = "Effective stress paths, failure at max. σ1 − σ3";
    c.width = kFullWidth;
    c.plot_height = 240;
    c.x = {"s′ (kPa)", {1, true}};
    c.y = {"t (kPa)", {1, true}};
    double top = 1;  // largest s' + t at failure: the reach of the lines
    const std::vector<TestPoints>& tests = points.kept();
    if (points.detailed()) {
        const bool named = tests.size() <= 12;
        size_t k = 0;
        for (const TestPoints& t : tests) {
            if (!effective_applies(t.type)) continue;
            const int colour = kTestColours[k % std::size(kTestColours)];
            // The path as a line, then its failure point as a marker; the
            // legend entry (line and marker) goes with the marker.
            c.series.push_back(curve("", "path", t.path_sig, t.path_tau, colour));
            Series f = curve(named ? test_label(t) : "", "failure", {}, {}, colour);
            f.mark = kTestMarks[k % std::size(kTestMarks)];
            if (t.failed) {
                f.x = {t.sig};
                f.y = {t.tau};
                if (std::isfinite(t.sig + t.tau)) top = std::max(top, t.sig + t.tau);
            }
            c.series.push_back(f);
            ++k;
        }
    } else {
        Series f = curve("Failure points of " + points.which(), "failure", {}, {}, 0);
        f.line = false;
        f.mark = Mark::Circle;
        for (const TestPoints& t : tests) {
            if (!t.failed || !effective_applies(t.type)) continue;
            f.x.push_back(t.sig);
            f.y.push_back(t.tau);
            if (std::isfinite(t.sig + t.tau)) top = std::max(top, t.sig + t.tau);
        }
        c.series.push_back(f);
        Series note = curve("Paths are drawn for runs of up to " + std::to_string(kDetailedTests) + " tests", "note",
                            {}, {}, 7);
        note.line = false;
        c.series.push_back(note);
    }
    const double reach = top * 1.05;
    for (const EnvelopeFit& f : fits) {
        if (f.set.number != 1) continue;
        const double phi = f.phi_deg.v * kPi / 180;
        if (f.fit == FitKind::PowerCurve) {
            const double A = f.power_A.v, B = f.power_b.v;
            const std::string law = std::isfinite(A) && std::isfinite(B)
                                        ? "t = " + fixed(A, 3) + " s′^" + fixed(B, 3)
                                        : "not finite";
            Series s = curve("Power curve: " + law + ", R = " + fixed(f.R.v, 3), "fit-power", {}, {}, 2);
            s.dashed = true;
            s.sets_range = false;
            for (int k = 1; k <= 48; ++k) {
                const double x = reach * k / 48;
                s.x.push_back(x);
                s.y.push_back(A * math::pow(x, B));
            }
            c.series.push_back(s);
        } else if (f.fit != FitKind::Undrained) {
            const double a = f.c_kPa.v * math::cos(phi), b = math::sin(phi);
            Series s = curve(fit_label(f, true), f.fit == FitKind::ThroughOrigin ? "fit-origin" : "fit-ordinary",
                             {0, reach}, {a, a + b * reach}, f.fit == FitKind::ThroughOrigin ? 6 : 1);
            s.dashed = f.fit == FitKind::ThroughOrigin;
            s.sets_range = false;
            c.series.push_back(s);
        }
    }
    return {"paths", c};
}

}  // namespace

bool effective_applies(TestType type) { return type != TestType::UU; }
bool total_applies(TestType type) { return type != TestType::CD; }

TestPoints test_points(const TestView& t, const TestFacts& facts) {
    TestPoints p;
    p.test = t.run.NTEST;
    p.testno = short_layout(t.run) ? "" : fixed(t.run.in.TESTNO.v, 0);
    p.type = facts.type;
    p.pore_pressure_measured = facts.pore_pressure_chart();
    p.volume_measured = facts.volume_chart();
    p.effective_known = facts.effective_known();
    for (Criterion c : kCriteria) p.rows[static_cast<size_t>(index_of(c))] = summary_row(t, c, facts.type);
    p.failed = facts.max_deviator != 0;
    if (p.failed) {
        p.sig = facts.at(facts.max_deviator).s_eff_kPa.v;
        p.tau = facts.at(facts.max_deviator).t_kPa.v;
    }
    p.ultimate = facts.ultimate != 0;
    if (p.ultimate) {
        p.ultimate_sig = facts.at(facts.ultimate).s_eff_kPa.v;
        p.ultimate_tau = facts.at(facts.ultimate).t_kPa.v;
    }
    if (t.run.NTEST <= kDetailedTests)
        for (const ReadingSi& r : facts.si) {
            p.path_sig.push_back(r.s_eff_kPa.v);
            p.path_tau.push_back(r.t_kPa.v);
        }
    return p;
}

void RunPoints::add(TestPoints p) {
    ++tests_;
    if ((p.test - 1) % stride_ != 0) return;
    if (kept_.size() >= kMaxFailurePoints) {
        // Every second point kept goes: the rest stay evenly spread.
        std::vector<TestPoints> half;
        for (TestPoints& t : kept_)
            if ((t.test - 1) % (2 * stride_) == 0) half.push_back(std::move(t));
        kept_ = std::move(half);
        stride_ *= 2;
        if ((p.test - 1) % stride_ != 0) return;
    }
    kept_.push_back(std::move(p));
}

std::string RunPoints::which() const {
    if (stride_ == 1) return "all " + std::to_string(tests_) + " tests";
    const int n = stride_;
    const char* th = n % 100 >= 11 && n % 100 <= 13 ? "th"
                     : n % 10 == 1                  ? "st"
                     : n % 10 == 2                  ? "nd"
                     : n % 10 == 3                  ? "rd"
                                                    : "th";
    return "every " + std::to_string(n) + th + " test, " + std::to_string(kept_.size()) + " of " +
           std::to_string(tests_);
}

std::vector<NamedChart> run_charts(const RunPoints& points, const std::array<std::vector<EnvelopeFit>, 2>& fits) {
    if (points.kept().empty()) return {};
    bool effective = false, total = false;
    for (const TestPoints& t : points.kept()) {
        effective = effective || effective_applies(t.type);
        total = total || total_applies(t.type);
    }
    std::vector<NamedChart> charts;
    for (Criterion c : kCriteria) {
        const std::vector<EnvelopeFit>& f = fits[static_cast<size_t>(index_of(c))];
        if (effective) charts.push_back(mohr_chart(points, {true, c}, f));
        if (total) charts.push_back(mohr_chart(points, {false, c}, f));
    }
    if (effective) charts.push_back(paths_chart(points, fits[0]));
    return charts;
}

}  // namespace dorvane::plot
