#include "export/deliverables_csv.h"

#include <stdexcept>

#include "export/csv_export.h"
#include "readings/reading_index.h"
#include "specimen/layout_kind.h"

namespace dorvane {

namespace {

// A column of a tidy table: its quantity's code and its value in a row.
template <typename Row>
struct TidyColumn {
    std::string_view code;
    Cell (*get)(const Row&);
};

Cell set_number(const ResultSet& s) { return s.number > 0 ? Cell(s.number) : Cell(); }
Cell state(const ResultSet& s) { return std::string_view(s.ultimate ? "ultimate" : "failure"); }
Cell positive(int n) { return n > 0 ? Cell(n) : Cell(); }

const TidyColumn<EnvelopeFit> kFitColumns[] = {
    {"criterion", [](const EnvelopeFit& f) { return Cell(criterion_name(f.criterion)); }},
    {"result_set", [](const EnvelopeFit& f) { return set_number(f.set); }},
    {"stresses", [](const EnvelopeFit& f) { return Cell(stresses_name(f.set.stresses)); }},
    {"state", [](const EnvelopeFit& f) { return state(f.set); }},
    {"fit", [](const EnvelopeFit& f) { return Cell(fit_name(f.fit)); }},
    {"tests", [](const EnvelopeFit& f) { return Cell(f.tests); }},
    {"c", [](const EnvelopeFit& f) { return Cell(f.c_kPa); }},
    {"phi", [](const EnvelopeFit& f) { return Cell(f.phi_deg); }},
    {"R", [](const EnvelopeFit& f) { return Cell(f.R); }},
    {"power_A", [](const EnvelopeFit& f) { return Cell(f.power_A); }},
    {"power_b", [](const EnvelopeFit& f) { return Cell(f.power_b); }},
};

const TidyColumn<FailurePoint> kPointColumns[] = {
    {"criterion", [](const FailurePoint& p) { return Cell(criterion_name(p.criterion)); }},
    {"result_set", [](const FailurePoint& p) { return set_number(p.set); }},
    {"stresses", [](const FailurePoint& p) { return Cell(stresses_name(p.set.stresses)); }},
    {"state", [](const FailurePoint& p) { return state(p.set); }},
    {"test", [](const FailurePoint& p) { return Cell(p.test); }},
    {"reading", [](const FailurePoint& p) { return positive(p.reading); }},
    {"s", [](const FailurePoint& p) { return Cell(p.s_kPa); }},
    {"t", [](const FailurePoint& p) { return Cell(p.t_kPa); }},
};

const TidyColumn<StrengthRow> kStrengthColumns[] = {
    {"criterion", [](const StrengthRow& r) { return Cell(criterion_name(r.criterion)); }},
    {"row", [](const StrengthRow& r) { return Cell(r.row); }},
    {"s", [](const StrengthRow& r) { return Cell(r.s_kPa); }},
    {"t", [](const StrengthRow& r) { return Cell(r.t_kPa); }},
};

template <typename Row, size_t N>
std::span<const std::string_view> codes(const TidyColumn<Row> (&columns)[N]) {
    static const std::vector<std::string_view> list = [&] {
        std::vector<std::string_view> c;
        for (const TidyColumn<Row>& column : columns) c.push_back(column.code);
        return c;
    }();
    return list;
}

const Quantity& quantity(Scope scope, std::string_view code) {
    for (const Quantity* q : quantities_of(scope))
        if (q->code == code) return *q;
    throw std::logic_error("no column " + std::string(code) + " in the table of quantities");
}

void append_name(TextBuffer& out, const std::string& name) { append_csv_value(out, Cell(std::string_view(name))); }

template <typename Row, size_t N>
void append_header(TextBuffer& out, Scope scope, const TidyColumn<Row> (&columns)[N]) {
    for (const TidyColumn<Row>& c : columns) append_name(out, quantity(scope, c.code).column());
    end_csv_record(out);
}

template <typename Row, size_t N>
void append_row(TextBuffer& out, const TidyColumn<Row> (&columns)[N], const Row& row) {
    for (const TidyColumn<Row>& c : columns) append_csv_value(out, c.get(row));
    end_csv_record(out);
}

// The columns of readings_si.csv after test, test_number and reading.
std::span<const Quantity* const> si_reading_columns() {
    static const std::vector<const Quantity*> columns = quantities_of(Scope::SiReading);
    return columns;
}

}  // namespace

void append_summary_csv_header(TextBuffer& out) {
    for (const SummaryColumn& c : summary_columns()) append_name(out, c.quantity->column());
    end_csv_record(out);
}

void append_summary_csv_rows(TextBuffer& out, const TestView& t, TestType type) {
    for (Criterion criterion : kCriteria) {
        const SummaryRow row = summary_row(t, criterion, type);
        for (const SummaryColumn& c : summary_columns()) append_csv_value(out, c.get(row));
        end_csv_record(out);
    }
}

void append_readings_si_csv_header(TextBuffer& out) {
    append_name(out, "test");
    append_name(out, "test_number");
    append_name(out, "reading");
    for (const Quantity* q : si_reading_columns()) append_name(out, q->column());
    end_csv_record(out);
}

void append_readings_si_csv_rows(TextBuffer& out, const TestView& t) {
    // TESTNO as summary.csv gives it: none in the short layout.
    const Cell test_number = short_layout(t.run) ? Cell() : Cell(t.run.in.TESTNO);
    const int rows = reading_rows(t.sp.NREAD);
    for (int i = 1; i <= rows; ++i) {
        append_csv_value(out, Cell(t.run.NTEST));
        append_csv_value(out, test_number);
        append_csv_value(out, Cell(i));
        const ReadingSi values = reading_si(t, i);
        for (const Quantity* q : si_reading_columns()) append_csv_value(out, Cell(values.*q->si_reading));
        end_csv_record(out);
    }
}

void append_fits_csv_header(TextBuffer& out) { append_header(out, Scope::Fits, kFitColumns); }

void append_fits_csv_rows(TextBuffer& out, const SeriesStrength& series) {
    for (Criterion c : kCriteria)
        for (const EnvelopeFit& f : series.fits(c)) append_row(out, kFitColumns, f);
}

void append_failure_points_csv_header(TextBuffer& out) { append_header(out, Scope::FailurePoints, kPointColumns); }

void append_failure_points_csv_rows(TextBuffer& out, const SeriesStrength& series) {
    for (Criterion c : kCriteria)
        series.for_each_point(c, [&out](const FailurePoint& p) { append_row(out, kPointColumns, p); });
}

void append_strength_table_csv_header(TextBuffer& out) {
    append_header(out, Scope::StrengthTable, kStrengthColumns);
}

void append_strength_table_csv_rows(TextBuffer& out, const SeriesStrength& series) {
    for (Criterion c : kCriteria)
        for (const StrengthRow& r : series.strength_table(c)) append_row(out, kStrengthColumns, r);
}

std::span<const std::string_view> tidy_table_codes(Scope scope) {
    switch (scope) {
        case Scope::Fits: return codes(kFitColumns);
        case Scope::FailurePoints: return codes(kPointColumns);
        case Scope::StrengthTable: return codes(kStrengthColumns);
        default: return {};
    }
}

}  // namespace dorvane
