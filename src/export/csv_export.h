// The text of readings.csv, tests.csv and envelope.csv (RFC 4180: fields
// separated by commas, records ended by CR LF, a text holding a comma, a
// double quote or a line end enclosed in double quotes with its quotes
// doubled). A non-finite number or a value that does not apply is an empty
// field; text is made valid UTF-8 (valid_utf8.h). Each function appends to `out`; the caller writes it to the file.
#pragma once

#include <string>

#include "envelope/envelope.h"
#include "export/export_columns.h"
#include "export/exporter.h"
#include "export/number_text.h"
#include "export/reading_texts.h"
#include "export/text_buffer.h"

namespace dorvane {

// One field as CSV text (without the separator).
void append_csv_field(TextBuffer& out, const Cell& c);
// A stored real as a field, and its separator.
inline void append_csv_real(TextBuffer& out, float f) {
    char* p = out.room(decimal::kShortestFloatRoom + 1);
    if (exportable(f)) p = decimal::write_shortest_float(p, f);
    *p = ',';
    out.advance_to(p + 1);
}
// One field and its separator; end_csv_record turns the last separator
// into the record's end (CR LF). Inline: most fields are numbers, which go
// straight to the number with its separator, not through the kinds.
inline void append_csv_value(TextBuffer& out, const Cell& c) {
    if (c.kind == Cell::Kind::Real) return append_csv_real(out, c.f);
    append_csv_field(out, c);
    out.push_back(',');
}
// Reading i's value in column c, and its separator: a stored real straight
// from the column's array, without a call per value, else through the
// column's getter. Whether the value was a text.
inline bool append_reading_csv_value(TextBuffer& out, const ReadingColumn& c, const TestView& t, int i) {
    if (c.array) {
        append_csv_real(out, (t.rd.*c.array)[static_cast<size_t>(i)].v);
        return false;
    }
    const Cell cell = c.get(t, i);
    append_csv_value(out, cell);
    return cell.kind == Cell::Kind::Text;
}
void end_csv_record(TextBuffer& out);

void append_readings_csv_header(TextBuffer& out);
// One record per reading 1..NREAD of the test; the reading columns from
// texts when given (made of the test).
void append_readings_csv_rows(TextBuffer& out, const TestView& t, const ReadingTexts* texts = nullptr);

void append_tests_csv_header(TextBuffer& out);
void append_tests_csv_row(TextBuffer& out, const TestView& t);

void append_envelope_csv_header(TextBuffer& out);
// The fits record, then one record per test whose SIG/TAU pairs were
// fitted, then the five records of the strength table (power curve only).
void append_envelope_csv_rows(TextBuffer& out, const Run& run, const Envelope& env);

// --csv DIR: readings.csv, tests.csv and envelope.csv, and the
// deliverables (deliverables_csv.h) summary.csv, readings_si.csv, fits.csv,
// failure_points.csv and strength_table.csv in DIR (made when missing),
// filled test by test; per input <stem>.readings.csv, ... With --json its
// exporter writes the JSON document too.
extern const ExportFormat kCsvFormat;

}  // namespace dorvane
