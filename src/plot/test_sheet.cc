#include "plot/test_sheet.h"

#include <array>
#include <cmath>

#include "plot/html_text.h"
#include "plot/svg_chart.h"
#include "specimen/layout_kind.h"

namespace dorvane::plot {

namespace {

// A row of the values at failure: label, unit, decimals, the value.
struct FailureRow {
    const char* label;
    const char* unit;
    int decimals;
    Real ReadingSi::*value;
    // Shown for every test, or only for what the test measured.
    enum class When { Always, EffectiveKnown, PorePressure, Volume } when = When::Always;
};

using When = FailureRow::When;

constexpr FailureRow kFailureRows[] = {
    {"Axial strain εa", "%", 2, &ReadingSi::axial_strain_pct},
    {"Volumetric strain (VOLSTRN)", "%", 2, &ReadingSi::volumetric_strain_pct, When::Volume},
    {"Cell pressure", "kPa", 1, &ReadingSi::cell_pressure_kPa},
    {"σ3", "kPa", 1, &ReadingSi::sigma3_kPa},
    {"σ1", "kPa", 1, &ReadingSi::sigma1_kPa},
    {"σ1 − σ3, corrected", "kPa", 1, &ReadingSi::deviator_stress_kPa},
    {"Pore pressure u", "kPa", 1, &ReadingSi::pore_pressure_kPa, When::EffectiveKnown},
    {"Δu since reading 1", "kPa", 1, &ReadingSi::excess_pore_pressure_kPa, When::PorePressure},
    {"σ3′", "kPa", 1, &ReadingSi::sigma3_eff_kPa, When::EffectiveKnown},
    {"σ1′", "kPa", 1, &ReadingSi::sigma1_eff_kPa, When::EffectiveKnown},
    {"Principal stress ratio", "", 3, &ReadingSi::stress_ratio},
    {"s′", "kPa", 1, &ReadingSi::s_eff_kPa, When::EffectiveKnown},
    {"s", "kPa", 1, &ReadingSi::s_kPa},
    {"t", "kPa", 1, &ReadingSi::t_kPa},
    {"p′", "kPa", 1, &ReadingSi::p_eff_kPa, When::EffectiveKnown},
    {"q", "kPa", 1, &ReadingSi::q_kPa},
    {"Skempton's A", "", 2, &ReadingSi::skempton_A, When::PorePressure},
    {"Membrane corr.", "kPa", 2, &ReadingSi::membrane_correction_kPa},
    {"Drain corr.", "kPa", 2, &ReadingSi::drain_correction_kPa},
    {"Time to failure", "h", 2, &ReadingSi::time_h},
};

bool shown(const FailureRow& r, const TestFacts& f) {
    switch (r.when) {
        case When::Always: return true;
        case When::EffectiveKnown: return f.effective_known();
        case When::PorePressure: return f.pore_pressure_chart();
        case When::Volume: return f.volume_chart();
    }
    return true;
}

double percent_of(Real part, Real whole) {
    return whole.v != 0 ? 100.0 * part.v / whole.v : NAN;
}

std::string reading_text(int reading) { return reading ? std::to_string(reading) : "&#8212;"; }

std::string identification(const TestView& t, const TestFacts& f) {
    const std::string n = std::to_string(t.run.NTEST);
    const std::string number = short_layout(t.run) ? "" : ", test number " + num(t.run.in.TESTNO.v, 0);
    std::string out = "<h2>Test " + n + number + "</h2>\n<p class=\"type\">" + esc(test_type_text(f.type)) + "</p>\n";
    out += "<p class=\"titles\">";
    for (int k = 0; k < 3; ++k) out += esc(trimmed(t.run.TITLES[k])) + (k < 2 ? "\n" : "");
    return out + "</p>\n";
}

std::string specimen_table(const SpecimenSi& s) {
    LabelledTable table("Specimen");
    table.row("Diameter", num(s.diameter_mm.v, 1), "mm");
    table.row("Height", num(s.height_mm.v, 1), "mm");
    table.row("Water content, initial", num(s.water_content_initial_pct.v, 1), "%");
    table.row("Water content, final", num(s.water_content_final_pct.v, 1), "%");
    table.row("Bulk density", num(s.bulk_density_Mg_m3.v, 3), "Mg/m3");
    table.row("Dry density", num(s.dry_density_Mg_m3.v, 3), "Mg/m3");
    table.row("Degree of saturation, initial", num(s.saturation_initial_pct.v, 1), "%");
    table.row("Void ratio, initial", num(s.void_ratio_initial.v, 3));
    table.row("Void ratio, consolidated", num(s.void_ratio_consolidated.v, 3));
    return table.done();
}

// The shearing, and the corrections of the report's failure reading in
// kPa and as % of the corrected deviator stress.
std::string shearing_table(const TestView& t, const TestFacts& f, const SummaryRow& at_peak) {
    LabelledTable table("Shearing");
    table.row("Cell pressure", num(f.rows() ? f.at(1).cell_pressure_kPa.v : NAN, 1), "kPa");
    table.row("Rate of axial strain", num(at_peak.specimen.strain_rate_pct_per_h.v, 3), "%/h");
    table.row("Readings", std::to_string(f.rows()));
    table.row("Failure criterion", "max. σ1−σ3");
    table.row("Layout, report option", esc(std::string(layout_name(t.run))) + ", " + num(t.run.in.REPOPT.v, 0));
    const ReadingSi& a = at_peak.at;
    table.row("Membrane correction at failure", num(a.membrane_correction_kPa.v, 2), "kPa");
    table.row("... of σ1 − σ3", num(percent_of(a.membrane_correction_kPa, a.deviator_stress_kPa), 1), "%");
    table.row("Drain correction at failure", num(a.drain_correction_kPa.v, 2), "kPa");
    table.row("... of σ1 − σ3", num(percent_of(a.drain_correction_kPa, a.deviator_stress_kPa), 1), "%");
    return table.done();
}

// The values at failure of both criteria (and at the ultimate reading
// under report option 9), in two halves side by side.
std::string failure_tables(const TestFacts& f, const std::array<SummaryRow, 2>& rows) {
    struct Column {
        std::string heading;
        int reading;
        const ReadingSi* at;
    };
    std::vector<Column> columns = {{"Max. σ1 − σ3", rows[0].reading, &rows[0].at},
                                   {f.effective_known() ? "Max. σ1′/σ3′" : "Max. σ1/σ3", rows[1].reading, &rows[1].at}};
    if (f.ultimate) columns.push_back({"Ultimate", f.ultimate, &f.at(f.ultimate)});
    std::vector<const FailureRow*> shown_rows;
    for (const FailureRow& r : kFailureRows)
        if (shown(r, f)) shown_rows.push_back(&r);
    // Appended piece by piece: joined with + first, each cell made and
    // freed a string for every piece.
    std::string head = "<colgroup><col class=\"label\"><col class=\"unit\">";
    for (size_t k = 0; k < columns.size(); ++k) head += "<col>";
    head += "</colgroup>\n<tr><th>At failure</th><th>Unit</th>";
    for (const Column& c : columns) {
        head += "<th class=\"num\">";
        append_xml_text(head, c.heading);
        head += "</th>";
    }
    head += "</tr>\n";
    std::string out = "<div class=\"halves\">\n<table class=\"failure\">\n";
    out.reserve(4096);
    out += head;
    out += "<tr><td>Reading</td><td></td>";
    for (const Column& c : columns) {
        out += "<td class=\"num\">";
        out += reading_text(c.reading);
        out += "</td>";
    }
    out += "</tr>\n";
    const size_t half = (shown_rows.size() + 2) / 2;  // the reading row comes first
    for (size_t k = 0; k < shown_rows.size(); ++k) {
        if (k + 1 == half) {
            out += "</table>\n<table class=\"failure\">\n";
            out += head;
        }
        const FailureRow& r = *shown_rows[k];
        out += "<tr><td>";
        append_xml_text(out, r.label);
        out += "</td><td class=\"unit\">";
        append_xml_text(out, r.unit);
        out += "</td>";
        for (const Column& c : columns) {
            const double v = c.reading ? (c.at->*r.value).v : NAN;
            out += "<td class=\"num\">";
            out += num(v, r.decimals);
            out += "</td>";
        }
        out += "</tr>\n";
    }
    out += "</table>\n</div>\n";
    return out;
}

}  // namespace

std::string test_type_text(TestType type) {
    switch (type) {
        case TestType::UU: return "UU: unconsolidated undrained";
        case TestType::CU: return "CU: consolidated undrained";
        case TestType::CD: return "CD: consolidated drained";
    }
    return "";
}

std::string html_test_sheet(const TestView& t, const TestFacts& f, const std::vector<DrawnChart>& charts) {
    const std::array<SummaryRow, 2> rows = {summary_row(t, Criterion::MaxDeviator, f.type),
                                            summary_row(t, Criterion::MaxStressRatio, f.type)};
    // Room for the charts and the tables at once: the sheet is not moved
    // as it grows.
    size_t chart_bytes = 0;
    for (const DrawnChart& c : charts) chart_bytes += c.svg.size();
    std::string out;
    out.reserve(chart_bytes + 16384);
    out += "<section class=\"test\" id=\"test-";
    out += std::to_string(t.run.NTEST);
    out += "\">\n";
    out += identification(t, f);
    out += "<div class=\"halves\">\n" + specimen_table(rows[0].specimen) + shearing_table(t, f, rows[0]) + "</div>\n";
    out += failure_tables(f, rows);
    out += "<p class=\"note\">Failure: the reading of the largest σ1 − σ3 (the report's) and of the largest " +
           std::string(f.effective_known() ? "σ1′/σ3′" : "σ1/σ3") +
           ". s′ = (σ1′ + σ3′)/2, s = (σ1 + σ3)/2, t = (σ1 − σ3)/2, p′ = (σ1′ + 2σ3′)/3, q = σ1 − σ3; "
           "corrections are those of σ1.</p>\n";
    out += "<div class=\"charts\">\n";
    for (const DrawnChart& c : charts) out += c.svg;
    out += "</div>\n</section>\n";
    return out;
}

}  // namespace dorvane::plot
