// The text of the deliverables' CSV files (csv_export.h's conventions):
// summary.csv (one record per test and failure criterion), readings_si.csv
// (per reading in SI), and the strength envelopes as tidy tables: fits.csv,
// failure_points.csv, strength_table.csv. Column names and meanings come
// from the table of quantities (docs/data-dictionary.md).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "export/text_buffer.h"
#include "quantities/quantities.h"
#include "summary/summary.h"

namespace dorvane {

void append_summary_csv_header(TextBuffer& out);
// Two records: max_deviator, max_stress_ratio.
void append_summary_csv_rows(TextBuffer& out, const TestView& t, TestType type);

void append_readings_si_csv_header(TextBuffer& out);
// One record per reading 1..NREAD of the test.
void append_readings_si_csv_rows(TextBuffer& out, const TestView& t);

// The tidy tables of the run's envelopes, from the series once finished.
void append_fits_csv_header(TextBuffer& out);
void append_fits_csv_rows(TextBuffer& out, const SeriesStrength& series);
void append_failure_points_csv_header(TextBuffer& out);
void append_failure_points_csv_rows(TextBuffer& out, const SeriesStrength& series);
void append_strength_table_csv_header(TextBuffer& out);
void append_strength_table_csv_rows(TextBuffer& out, const SeriesStrength& series);

// The codes of the columns each tidy table writes, in order (they must be
// its scope's quantities).
std::span<const std::string_view> tidy_table_codes(Scope scope);

}  // namespace dorvane
