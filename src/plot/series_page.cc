#include "plot/series_page.h"

#include "plot/html_text.h"

namespace dorvane::plot {

namespace {

// A column of the summary table: heading, decimals, the value.
struct SummaryColumn {
    const char* heading;
    int decimals;
    Real ReadingSi::*value;
    bool (*applies)(const TestPoints&) = nullptr;  // nullptr: every test
};

bool pore_pressure(const TestPoints& t) { return t.pore_pressure_measured; }
bool volume(const TestPoints& t) { return t.volume_measured; }
bool effective(const TestPoints& t) { return t.effective_known; }

constexpr SummaryColumn kColumns[] = {
    {"εa (%)", 2, &ReadingSi::axial_strain_pct},
    {"σ3 (kPa)", 1, &ReadingSi::sigma3_kPa},
    {"σ1 − σ3 (kPa)", 1, &ReadingSi::deviator_stress_kPa},
    {"Δu (kPa)", 1, &ReadingSi::excess_pore_pressure_kPa, pore_pressure},
    {"VOLSTRN (%)", 2, &ReadingSi::volumetric_strain_pct, volume},
    {"σ3′ (kPa)", 1, &ReadingSi::sigma3_eff_kPa, effective},
    {"σ1′ (kPa)", 1, &ReadingSi::sigma1_eff_kPa, effective},
    {"σ1′/σ3′ or σ1/σ3", 3, &ReadingSi::stress_ratio},
    {"s′ (kPa)", 1, &ReadingSi::s_eff_kPa, effective},
    {"t (kPa)", 1, &ReadingSi::t_kPa},
    {"A", 2, &ReadingSi::skempton_A, pore_pressure},
};

const char* criterion_heading(Criterion c) { return c == Criterion::MaxDeviator ? "max. σ1−σ3" : "max. ratio"; }

std::string summary_table(const RunPoints& points) {
    const std::string which = points.stride() == 1 ? "" : " (" + points.which() + ")";
    std::string out = "<table class=\"summary\"><caption>Summary of the specimens at failure" + esc(which) +
                      "</caption>\n<tr><th>Test</th><th>Type</th><th>Failure</th><th class=\"num\">Rdg</th>";
    for (const SummaryColumn& c : kColumns) out += "<th class=\"num\">" + esc(c.heading) + "</th>";
    out += "</tr>\n";
    for (const TestPoints& t : points.kept())
        for (const SummaryRow& row : t.rows) {
            out += "<tr><td>" + std::to_string(t.test) + (t.testno.empty() ? "" : " (" + esc(t.testno) + ")") +
                   "</td><td>" + esc(std::string(test_type_name(t.type))) + "</td><td>" +
                   criterion_heading(row.criterion) + "</td><td class=\"num\">" +
                   (row.reading ? std::to_string(row.reading) : "&#8212;") + "</td>";
            for (const SummaryColumn& c : kColumns)
                out += "<td class=\"num\">" + (!c.applies || c.applies(t) ? num((row.at.*c.value).v, c.decimals) : "") +
                       "</td>";
            out += "</tr>\n";
        }
    return out + "</table>\n";
}

std::string set_text(const EnvelopeFit& f) {
    if (f.fit == FitKind::Undrained) return "total, UU tests";
    if (f.set.ultimate) return "effective, ultimate";
    return std::string(f.set.stresses == Stresses::Effective ? "effective" : "total") + ", at failure";
}

std::string fit_text(FitKind k) {
    switch (k) {
        case FitKind::ThroughOrigin: return "through the origin";
        case FitKind::OrdinaryLinear: return "least squares";
        case FitKind::PowerCurve: return "power curve t = A s^b";
        case FitKind::Undrained: return "c_u: mean t at failure";
    }
    return "";
}

// Effective fits are shown when a test of the series is CU or CD; a UU
// series has its c_u and total-stress fits only.
std::string fits_table(const RunPoints& points, const std::array<std::vector<EnvelopeFit>, 2>& fits) {
    bool effective = false;
    for (const TestPoints& t : points.kept()) effective = effective || effective_applies(t.type);
    std::string out = "<table class=\"fits\"><caption>Strength envelopes</caption>\n<tr><th>Criterion</th>"
                      "<th>Stresses</th><th>Fit</th><th class=\"num\">Tests</th><th class=\"num\">c′, c or c_u "
                      "(kPa)</th><th class=\"num\">φ′ or φ (°)</th><th class=\"num\">R</th><th class=\"num\">A, b</th></tr>\n";
    int rows = 0;
    for (size_t k = 0; k < fits.size(); ++k)
        for (const EnvelopeFit& f : fits[k]) {
            if (!effective && f.set.stresses == Stresses::Effective) continue;
            const bool power = f.fit == FitKind::PowerCurve;
            out += "<tr><td>" + std::string(criterion_heading(kCriteria[k])) + "</td><td>" + esc(set_text(f)) +
                   "</td><td>" + esc(fit_text(f.fit)) + "</td><td class=\"num\">" + std::to_string(f.tests) +
                   "</td><td class=\"num\">" + (power ? "" : num(f.c_kPa.v, 1)) + "</td><td class=\"num\">" +
                   (power ? "" : num(f.phi_deg.v, 1)) + "</td><td class=\"num\">" + num(f.R.v, 4) +
                   "</td><td class=\"num\">" + (power ? num(f.power_A.v, 3) + ", " + num(f.power_b.v, 3) : "") +
                   "</td></tr>\n";
            ++rows;
        }
    if (rows == 0) out += "<tr><td colspan=\"8\">No envelope was fitted (one test, or regression option 0).</td></tr>\n";
    return out + "</table>\n";
}

}  // namespace

std::string html_series(const RunPoints& points, const std::array<std::vector<EnvelopeFit>, 2>& fits,
                        const std::vector<DrawnChart>& charts) {
    if (points.kept().empty()) return "";
    std::string out = "<section class=\"series\" id=\"run\">\n<h2>The series: " + std::to_string(points.tests()) +
                      " test" + (points.tests() == 1 ? "" : "s") + "</h2>\n";
    out += summary_table(points);
    out += "<p class=\"note\">Rdg: the reading of the criterion; Δu: change of pore pressure since the first "
           "reading; VOLSTRN: the report's volumetric strain (positive for an increase of volume); A: Skempton's A. "
           "A blank: not measured by the test.</p>\n";
    out += fits_table(points, fits);
    out += "<div class=\"charts\">\n";
    for (const DrawnChart& c : charts) out += c.svg;
    return out + "</div>\n</section>\n";
}

}  // namespace dorvane::plot
