#include "summary/summary_row.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "specimen/layout_kind.h"

namespace dorvane {

SummaryRow summary_row(const TestView& t, Criterion c, TestType type) {
    SummaryRow row;
    row.test = t.run.NTEST;
    if (!short_layout(t.run)) row.test_number = t.run.in.TESTNO;
    row.criterion = c;
    row.reading = criterion_reading(t, c);
    row.test_type = type;
    row.at = reading_si(t, row.reading);
    row.specimen = specimen_si(t);
    return row;
}

namespace {

const Quantity& summary_quantity(std::string_view code) {
    for (const Quantity* q : quantities_of(Scope::Summary))
        if (q->code == code) return *q;
    throw std::logic_error("no summary column " + std::string(code));
}

template <Real ReadingSi::*M>
Cell at_reading(const SummaryRow& r) {
    return r.at.*M;
}
template <Real SpecimenSi::*M>
Cell of_specimen(const SummaryRow& r) {
    return r.specimen.*M;
}

Cell test(const SummaryRow& r) { return r.test; }
Cell test_number(const SummaryRow& r) { return r.test_number ? Cell(*r.test_number) : Cell(); }
Cell criterion(const SummaryRow& r) { return criterion_name(r.criterion); }
Cell reading(const SummaryRow& r) { return r.reading > 0 ? Cell(r.reading) : Cell(); }
Cell test_type(const SummaryRow& r) { return test_type_name(r.test_type); }

// The values at the reading in the order of summary.csv: those of
// readings_si.csv but s_kPa, and time_h as time_to_failure_h.
constexpr Real ReadingSi::*kAtReading[] = {
    &ReadingSi::axial_strain_pct,   &ReadingSi::volumetric_strain_pct,    &ReadingSi::cell_pressure_kPa,
    &ReadingSi::sigma3_kPa,         &ReadingSi::sigma1_kPa,               &ReadingSi::deviator_stress_kPa,
    &ReadingSi::pore_pressure_kPa,  &ReadingSi::excess_pore_pressure_kPa, &ReadingSi::sigma1_eff_kPa,
    &ReadingSi::sigma3_eff_kPa,     &ReadingSi::stress_ratio,             &ReadingSi::s_eff_kPa,
    &ReadingSi::t_kPa,              &ReadingSi::p_eff_kPa,                &ReadingSi::q_kPa,
    &ReadingSi::skempton_A,         &ReadingSi::membrane_correction_kPa,  &ReadingSi::drain_correction_kPa,
};

constexpr Real SpecimenSi::*kOfSpecimen[] = {
    &SpecimenSi::diameter_mm,           &SpecimenSi::height_mm,
    &SpecimenSi::water_content_initial_pct, &SpecimenSi::water_content_final_pct,
    &SpecimenSi::bulk_density_Mg_m3,    &SpecimenSi::dry_density_Mg_m3,
    &SpecimenSi::saturation_initial_pct, &SpecimenSi::void_ratio_initial,
    &SpecimenSi::void_ratio_consolidated, &SpecimenSi::strain_rate_pct_per_h,
};

template <size_t... I>
void add_at_reading(std::vector<SummaryColumn>& columns, std::index_sequence<I...>) {
    (columns.push_back({quantity_of(kAtReading[I]), at_reading<kAtReading[I]>}), ...);
}
template <size_t... I>
void add_of_specimen(std::vector<SummaryColumn>& columns, std::index_sequence<I...>) {
    (columns.push_back({quantity_of(kOfSpecimen[I]), of_specimen<kOfSpecimen[I]>}), ...);
}

std::vector<SummaryColumn> make_columns() {
    std::vector<SummaryColumn> columns = {
        {&summary_quantity("test"), test},
        {&summary_quantity("test_number"), test_number},
        {&summary_quantity("criterion"), criterion},
        {&summary_quantity("reading"), reading},
    };
    add_at_reading(columns, std::make_index_sequence<std::size(kAtReading)>());
    columns.push_back({&summary_quantity("time_to_failure"), at_reading<&ReadingSi::time_h>});
    add_of_specimen(columns, std::make_index_sequence<std::size(kOfSpecimen)>());
    columns.push_back({&summary_quantity("test_type"), test_type});
    return columns;
}

}  // namespace

std::span<const SummaryColumn> summary_columns() {
    static const std::vector<SummaryColumn> columns = make_columns();
    return columns;
}

}  // namespace dorvane
