#include "export/csv_export.h"

#include "export/deliverables_csv.h"
#include "export/json_export.h"
#include "export/number_text.h"
#include "export/series_options.h"
#include "export/valid_utf8.h"
#include "readings/reading_index.h"
#include "records/run_options.h"

namespace dorvane {

namespace {

void end_record(TextBuffer& out) { end_csv_record(out); }
void append_field(TextBuffer& out, const Cell& c) { append_csv_value(out, c); }
void append_text_field(TextBuffer& out, std::string_view name) { append_csv_value(out, Cell(name)); }

// A value of a fit that ran, or an empty field.
Cell fitted(bool ran, Real v) { return ran ? Cell(v) : Cell(); }

}  // namespace

void end_csv_record(TextBuffer& out) {
    out.back() = '\r';  // the last separator becomes the record end
    out.push_back('\n');
}

void append_csv_field(TextBuffer& out, const Cell& c) {
    switch (c.kind) {
        case Cell::Kind::Real: append_number(out, c.f); break;
        case Cell::Kind::Int: append_integer(out, c.i); break;
        case Cell::Kind::Text: {
            std::string text;  // the bytes of a title line are not always UTF-8
            append_valid_utf8(text, c.s);
            if (text.find_first_of(",\"\r\n") == std::string::npos) {
                out.append(text);
            } else {
                out.push_back('"');
                for (char ch : text) {
                    if (ch == '"') out.push_back('"');
                    out.push_back(ch);
                }
                out.push_back('"');
            }
            break;
        }
        case Cell::Kind::Empty: break;
    }
}

void append_readings_csv_header(TextBuffer& out) {
    append_text_field(out, "test");
    append_text_field(out, column_of(&InputFields::TESTNO));
    append_text_field(out, "reading");
    for (const ReadingColumn& c : reading_columns()) append_text_field(out, c.name);
    end_record(out);
}

void append_readings_csv_rows(TextBuffer& out, const TestView& t, const ReadingTexts* texts) {
    const int rows = reading_rows(t.sp.NREAD);
    for (int i = 1; i <= rows; ++i) {
        append_field(out, Cell(t.run.NTEST));
        append_field(out, Cell(t.run.in.TESTNO));
        append_field(out, Cell(i));
        if (texts) {
            out.append(texts->csv_row(i));
        } else {
            for (const ReadingColumn& c : reading_columns()) append_reading_csv_value(out, c, t, i);
        }
        end_record(out);
    }
}

void append_tests_csv_header(TextBuffer& out) {
    for (const TestColumnGroup& g : test_column_groups())
        for (const TestColumn& c : g.columns) append_text_field(out, c.name);
    end_record(out);
}

void append_tests_csv_row(TextBuffer& out, const TestView& t) {
    for (const TestColumnGroup& g : test_column_groups())
        for (const TestColumn& c : g.columns) append_field(out, c.get(t));
    end_record(out);
}

void append_envelope_csv_header(TextBuffer& out) {
    append_text_field(out, "record");
    append_text_field(out, "number");
    for (int j = 1; j <= 2; ++j) {
        append_text_field(out, set_column(&Envelope::SIGALL, j));
        append_text_field(out, set_column(&Envelope::TAUALL, j));
    }
    for (const char* fit : {"through_origin", "ordinary_linear", "power_curve"}) append_text_field(out, fit);
    for (const FitColumn& c : fit_columns())
        for (int j = 1; j <= 2; ++j) append_text_field(out, set_column(c.member, j));
    append_text_field(out, column_of(&Envelope::SIGTOP));
    end_record(out);
}

void append_envelope_csv_rows(TextBuffer& out, const Run& run, const Envelope& env) {
    const FitsRun f = fits_run(run);
    constexpr int kFitFields = 20;  // through_origin .. SIGTOP_kPa

    append_text_field(out, "fits");
    for (int k = 0; k < 5; ++k) append_field(out, Cell());
    append_field(out, Cell(f.through_origin ? 1 : 0));
    append_field(out, Cell(f.ordinary ? 1 : 0));
    append_field(out, Cell(f.power_curve ? 1 : 0));
    for (const FitColumn& c : fit_columns())
        for (int j = 1; j <= 2; ++j) append_field(out, fitted(f.*c.fit, (env.*c.member)[j]));
    append_field(out, fitted(f.power_curve, env.SIGTOP));
    end_record(out);

    if (f.any) {
        for (int k = 1; k <= run.NTEST; ++k) {
            append_text_field(out, "test");
            append_field(out, Cell(k));
            append_field(out, Cell(env.SIGALL.at(k, 1)));
            append_field(out, Cell(env.TAUALL.at(k, 1)));
            append_field(out, Cell(env.SIGALL.at(k, 2)));
            append_field(out, Cell(env.TAUALL.at(k, 2)));
            for (int n = 0; n < kFitFields; ++n) append_field(out, Cell());
            end_record(out);
        }
    }
    if (f.power_curve) {
        for (int k = 1; k <= 5; ++k) {
            append_text_field(out, "strength");
            append_field(out, Cell(k));
            append_field(out, Cell(env.SIGFOL[k]));
            append_field(out, Cell(env.TAUFOL[k]));
            append_field(out, Cell());
            append_field(out, Cell());
            for (int n = 0; n < kFitFields; ++n) append_field(out, Cell());
            end_record(out);
        }
    }
}

namespace {

// Units of the CSV files in run-time error lines.
constexpr int kReadingsCsvUnit = 7;
constexpr int kTestsCsvUnit = 8;
constexpr int kEnvelopeCsvUnit = 9;
constexpr int kSummaryCsvUnit = 13;
constexpr int kReadingsSiCsvUnit = 14;
constexpr int kFitsCsvUnit = 15;
constexpr int kFailurePointsCsvUnit = 16;
constexpr int kStrengthTableCsvUnit = 17;

class CsvExporter : public Exporter {
public:
    // texts: the reading values' texts, made for each test before
    // after_test (nullptr: written here).
    CsvExporter(std::string folder, std::string prefix, std::optional<TestType> chosen,
                const ReadingTexts* texts = nullptr)
        : folder_(std::move(folder)), prefix_(std::move(prefix)), chosen_(chosen), texts_(texts) {}

    void open(const RunStart&) override {
        const struct {
            OutputFile& file;
            const char* name;
            int unit;
            void (*header)(TextBuffer&);
        } files[] = {
            {readings_, "readings.csv", kReadingsCsvUnit, append_readings_csv_header},
            {tests_, "tests.csv", kTestsCsvUnit, append_tests_csv_header},
            {envelope_, "envelope.csv", kEnvelopeCsvUnit, append_envelope_csv_header},
            {summary_, "summary.csv", kSummaryCsvUnit, append_summary_csv_header},
            {readings_si_, "readings_si.csv", kReadingsSiCsvUnit, append_readings_si_csv_header},
            {fits_, "fits.csv", kFitsCsvUnit, append_fits_csv_header},
            {failure_points_, "failure_points.csv", kFailurePointsCsvUnit, append_failure_points_csv_header},
            {strength_table_, "strength_table.csv", kStrengthTableCsvUnit, append_strength_table_csv_header},
        };
        for (const auto& f : files) f.file.create(name(f.name), f.unit, {.make_folders = true});
        for (const auto& f : files) write(f.file, f.header);
    }

    void after_test(const TestView& t) override {
        const TestType type = test_type_of(t, chosen_);
        write(readings_, [this, &t](TextBuffer& out) { append_readings_csv_rows(out, t, texts_); });
        write(tests_, [&t](TextBuffer& out) { append_tests_csv_row(out, t); });
        write(summary_, [&](TextBuffer& out) { append_summary_csv_rows(out, t, type); });
        write(readings_si_, [&t](TextBuffer& out) { append_readings_si_csv_rows(out, t); });
        series_.add_test(t, type);
    }

    void at_end(const Run& run, const Envelope& env) override {
        write(envelope_, [&](TextBuffer& out) { append_envelope_csv_rows(out, run, env); });
        series_.finish(run, env);
        write(fits_, [this](TextBuffer& out) { append_fits_csv_rows(out, series_); });
        write(failure_points_, [this](TextBuffer& out) { append_failure_points_csv_rows(out, series_); });
        write(strength_table_, [this](TextBuffer& out) { append_strength_table_csv_rows(out, series_); });
    }

    std::vector<OutputFile*> files() override {
        return {&readings_, &tests_, &envelope_, &summary_, &readings_si_, &fits_, &failure_points_, &strength_table_};
    }

private:
    std::string name(const char* file) const { return in_folder(folder_, prefix_ + file); }

    // The text of one step, handed to the file at once.
    template <typename Append>
    void write(OutputFile& file, Append append) {
        buffer_.clear();
        append(buffer_);
        file.put(buffer_.view());
    }

    std::string folder_, prefix_;
    std::optional<TestType> chosen_;  // --test-type
    const ReadingTexts* texts_;
    OutputFile readings_, tests_, envelope_;
    OutputFile summary_, readings_si_, fits_, failure_points_, strength_table_;
    SeriesStrength series_;
    TextBuffer buffer_;
};

const FormatOption kCsvOptions[] = {
    {"--csv", "DIR",
     "Folder of the CSV exports (made when missing): readings.csv, tests.csv,\n"
     "envelope.csv, summary.csv, readings_si.csv, fits.csv, failure_points.csv,\n"
     "strength_table.csv; with --out-dir <stem>.readings.csv, ... per input"},
};

// With --json: the CSV files and the JSON document, in this order, from
// one making of the reading values' texts a test.
class CsvAndJsonExporter : public Exporter {
public:
    CsvAndJsonExporter(const FormatOptions& given, const RunOutputs& outputs)
        : csv_(given.value("--csv"), outputs.per_input ? outputs.stem + "." : "", chosen_test_type(given), &texts_),
          json_(make_json_exporter(given, outputs, &texts_)) {}

    void open(const RunStart& start) override {
        csv_.open(start);
        json_->open(start);
    }
    void after_test(const TestView& t) override {
        texts_.make(t);
        csv_.after_test(t);
        json_->after_test(t);
    }
    void at_end(const Run& run, const Envelope& env) override {
        csv_.at_end(run, env);
        json_->at_end(run, env);
    }
    std::vector<OutputFile*> files() override {
        std::vector<OutputFile*> all = csv_.files();
        for (OutputFile* f : json_->files()) all.push_back(f);
        return all;
    }

private:
    ReadingTexts texts_;  // before the exporters that read it
    CsvExporter csv_;
    std::unique_ptr<Exporter> json_;
};

std::unique_ptr<Exporter> make_csv_exporter(const FormatOptions& given, const RunOutputs& outputs) {
    if (given.given("--json")) return std::make_unique<CsvAndJsonExporter>(given, outputs);
    return std::make_unique<CsvExporter>(given.value("--csv"), outputs.per_input ? outputs.stem + "." : "",
                                         chosen_test_type(given));
}

}  // namespace

const ExportFormat kCsvFormat = {kCsvOptions, nullptr, make_csv_exporter};

}  // namespace dorvane
