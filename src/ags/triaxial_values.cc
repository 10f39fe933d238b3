#include "ags/triaxial_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ags/decimal.h"
#include "readings/reading_index.h"

namespace dorvane::ags {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool is_drained_code(std::string_view code) {
    for (std::string_view d : {"CD", "CDM", "CIDC", "CIDE", "CADC", "CADE"})
        if (code == d) return true;
    return false;
}

std::string trimmed(std::string_view line) {
    const size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return "";
    return std::string(line.substr(first, line.find_last_not_of(' ') + 1 - first));
}

// The first two title lines (project, borehole and depth; the test) as the
// specimen's remarks, the third (the soil) as its description.
void set_title_texts(Row& specimen, std::string_view group, const Run& run) {
    if (specimen["SPEC_DESC"].empty()) specimen.set("SPEC_DESC", trimmed(run.TITLES[2]));
    std::string rem_heading(group);
    rem_heading.append("_REM");
    if (!specimen[rem_heading].empty()) return;
    std::string rem = trimmed(run.TITLES[0]);
    const std::string second = trimmed(run.TITLES[1]);
    if (!rem.empty() && !second.empty()) rem.append("; ");
    rem.append(second);
    specimen.set(rem_heading, rem);
}

// The largest finite p' of the test's readings: the peak mean effective
// stress during shear.
double peak_mean_effective_stress(const TestView& t) {
    double peak = kNaN;
    for (int i = 1; i <= reading_rows(t.sp.NREAD); ++i) {
        const double p = reading_si(t, i).p_eff_kPa;
        if (std::isfinite(p) && !(p <= peak)) peak = p;
    }
    return peak;
}

void set_total_stress_values(Row& stage, const SummaryRow& s) {
    const SpecimenSi& sp = s.specimen;
    stage.set("TRIT_SDIA", sp.diameter_mm);
    stage.set("TRIT_SLEN", sp.height_mm);
    stage.set("TRIT_IMC", water_content_text(sp.water_content_initial_pct));
    stage.set("TRIT_FMC", water_content_text(sp.water_content_final_pct));
    stage.set("TRIT_CELL", s.at.cell_pressure_kPa);
    stage.set("TRIT_DEVF", s.at.deviator_stress_kPa);
    stage.set("TRIT_BDEN", sp.bulk_density_Mg_m3);
    stage.set("TRIT_DDEN", sp.dry_density_Mg_m3);
    stage.set("TRIT_STRN", s.at.axial_strain_pct);
    stage.set("TRIT_CU", double(s.at.deviator_stress_kPa) / 2);
    stage.set("TRIT_RATE", double(sp.strain_rate_pct_per_h) / 60);  // %/min
}

void set_effective_stress_values(Row& stage, const TestView& t, const SummaryRow& s, bool drained) {
    const SpecimenSi& sp = s.specimen;
    const ReadingSi first = reading_si(t, 1);
    stage.set("TRET_SDIA", sp.diameter_mm);
    stage.set("TRET_LEN", sp.height_mm);
    stage.set("TRET_IMC", water_content_text(sp.water_content_initial_pct));
    stage.set("TRET_FMC", water_content_text(sp.water_content_final_pct));
    stage.set("TRET_BDEN", sp.bulk_density_Mg_m3);
    stage.set("TRET_DDEN", sp.dry_density_Mg_m3);
    stage.set("TRET_CONP", double(first.cell_pressure_kPa) - double(first.pore_pressure_kPa));
    stage.set("TRET_CELL", s.at.cell_pressure_kPa);
    stage.set("TRET_PWPI", first.pore_pressure_kPa);
    stage.set("TRET_STRR", sp.strain_rate_pct_per_h);  // %/hr
    stage.set("TRET_STRN", s.at.axial_strain_pct);
    stage.set("TRET_DEVF", s.at.deviator_stress_kPa);
    stage.set("TRET_PWPF", s.at.pore_pressure_kPa);
    stage.set("TRET_STV", drained ? double(s.at.volumetric_strain_pct) : kNaN);
    stage.set("TRET_MEMB", s.at.membrane_correction_kPa);
    stage.set("TRET_FILC", s.at.drain_correction_kPa);
    stage.set("TRET_IVR", sp.void_ratio_initial);
    stage.set("TRET_SATR", sp.saturation_initial_pct);
    stage.set("TRET_MEAN", peak_mean_effective_stress(t));
    const HalfPeak half = half_peak(t, s.reading);
    stage.set("TRET_EP50", half.strain_pct);
    stage.set("TRET_E50", half.modulus_MPa);
}

}  // namespace

TestType deliverables_type(std::string_view ags_type) {
    if (stress_basis(ags_type) == StressBasis::kTotal) return TestType::UU;
    return is_drained_code(ags_type) ? TestType::CD : TestType::CU;
}

std::string water_content_text(double percent) {
    if (!std::isfinite(percent)) return "";
    return fixed_places(Decimal::exact(percent), std::fabs(percent) < 10 ? 1 : 0);
}

HalfPeak half_peak(const TestView& t, int failure_reading) {
    const int last = std::min(failure_reading, reading_rows(t.sp.NREAD));
    if (last < 1) return {kNaN, kNaN};
    const double half = double(reading_si(t, last).deviator_stress_kPa) / 2;
    double strain_before = 0, deviator_before = 0;  // the origin of the curve
    for (int i = 1; i <= last; ++i) {
        const ReadingSi r = reading_si(t, i);
        const double strain = r.axial_strain_pct, deviator = r.deviator_stress_kPa;
        if (!std::isfinite(strain) || !std::isfinite(deviator)) continue;
        if (deviator >= half) {
            const double rise = deviator - deviator_before;
            const double at = rise > 0 ? strain_before + (half - deviator_before) / rise * (strain - strain_before)
                                       : strain;
            // kPa over a strain in %: x 100 / 1000 for MPa.
            return {at, at > 0 && half > 0 ? half / at / 10 : kNaN};
        }
        strain_before = strain;
        deviator_before = deviator;
    }
    return {kNaN, kNaN};
}

void set_test_values(TriaxialFile::TestRows& rows, const TestView& t, TestType type, bool drained) {
    const SummaryRow s = summary_row(t, Criterion::MaxDeviator, type);
    if (rows.basis == StressBasis::kTotal) {
        set_title_texts(rows.specimen, "TRIG", t.run);
        set_total_stress_values(rows.stage, s);
        return;
    }
    set_title_texts(rows.specimen, "TREG", t.run);
    rows.specimen.set("TREG_FCR", "Maximum deviator stress");
    set_effective_stress_values(rows.stage, t, s, drained);
}

}  // namespace dorvane::ags
