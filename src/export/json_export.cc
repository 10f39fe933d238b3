#include "export/json_export.h"

#include <cstring>

#include <nlohmann/json.hpp>

#include "export/number_text.h"
#include "export/series_options.h"
#include "summary/summary_row.h"
#include "readings/reading_index.h"

namespace dorvane {

namespace {

// JSON text built member by member: a run has up to 80 readings of some 60
// values in each of any number of tests, so objects are written straight
// out rather than assembled as trees. Numbers are the same shortest
// round-trip text as in the CSV files.
struct JsonText {
    TextBuffer& out;
    bool first = true;

    void open(char c) {
        out.push_back(c);
        first = true;
    }
    void close(char c) {
        out.push_back(c);
        first = false;
    }
    void next() {
        if (!first) out.push_back(',');
        first = false;
    }
    // Keys are the exports' own names: plain ASCII, nothing to escape.
    void key(std::string_view k) {
        char* p = out.room(k.size() + 4);  // one room for the comma, the quoted key and the colon
        if (!first) *p++ = ',';
        *p++ = '"';
        std::memcpy(p, k.data(), k.size());
        p += k.size();
        *p++ = '"';
        *p++ = ':';
        out.advance_to(p);
        first = true;  // the value follows without a comma
    }

    void string(std::string_view s) {
        // Invalid UTF-8 in a title line is replaced rather than refused.
        out.append(nlohmann::json(std::string(s)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    void number(float v) {
        if (exportable(v)) append_number(out, v);
        else out.append("null");
    }
    void value(const Cell& c) {
        next();
        switch (c.kind) {
            case Cell::Kind::Real: number(c.f); break;
            case Cell::Kind::Int: append_integer(out, c.i); break;
            case Cell::Kind::Text: string(c.s); break;
            case Cell::Kind::Empty: out.append("null"); break;
        }
    }
    void member(std::string_view k, const Cell& c) {
        key(k);
        value(c);
    }
    void member(std::string_view k, bool b) {
        key(k);
        next();
        out.append(b ? "true" : "false");
    }
    // A value of a fit that ran, else null.
    void fitted(std::string_view k, bool ran, Real v) { member(k, ran ? Cell(v) : Cell()); }
};

// The opening of each reading column's member, `,"NAME":`, in a block of
// fixed size, so that a row's members are put together from pieces copied
// whole; none when a name does not fit.
struct MemberOpening {
    static constexpr size_t kSize = 32;
    char text[kSize];
    size_t size;
};

const std::vector<MemberOpening>& reading_member_openings() {
    static const std::vector<MemberOpening> openings = [] {
        std::vector<MemberOpening> all;
        for (const ReadingColumn& c : reading_columns()) {
            const std::string text = ",\"" + c.name + "\":";
            if (text.size() > MemberOpening::kSize) return std::vector<MemberOpening>{};
            MemberOpening o{{}, text.size()};
            std::memcpy(o.text, text.data(), text.size());
            all.push_back(o);
        }
        return all;
    }();
    return openings;
}

// The members of reading i after its first ("reading"), from the texts.
void append_reading_members(TextBuffer& out, const ReadingTexts& texts, int i) {
    const std::vector<MemberOpening>& openings = reading_member_openings();
    const ReadingTexts::Row row = texts.row(i);
    char* p = out.room(openings.size() * (MemberOpening::kSize + ReadingTexts::kReadable));
    size_t from = row.first_start;
    const MemberOpening* opening = openings.data();
    for (size_t c = 0; c < openings.size(); ++c, ++opening) {
        std::memcpy(p, opening->text, MemberOpening::kSize);
        p += opening->size;
        const std::string_view v = row.json_value(c, from);
        std::memcpy(p, v.data(), ReadingTexts::kReadable);
        p += v.size();
        from = row.ends[c] + 1;
    }
    out.advance_to(p);
}

void put_columns(JsonText& j, std::span<const TestColumn> columns, const TestView& t) {
    for (const TestColumn& c : columns) j.member(c.name, c.get(t));
}

void put_envelope(JsonText& j, const Run& run, const Envelope& env) {
    const FitsRun f = fits_run(run);
    j.open('{');
    j.member("through_origin", f.through_origin);
    j.member("ordinary_linear", f.ordinary);
    j.member("power_curve", f.power_curve);
    j.key("result_sets");
    j.next();
    j.open('[');
    for (int s = 1; s <= 2; ++s) {
        j.next();
        j.open('{');
        j.member("result_set", Cell(s));
        for (const FitColumn& c : fit_columns()) j.fitted(column_of(c.member), f.*c.fit, (env.*c.member)[s]);
        j.close('}');
    }
    j.close(']');
    j.fitted(column_of(&Envelope::SIGTOP), f.power_curve, env.SIGTOP);
    j.key("strength_table");
    j.next();
    j.open('[');
    for (int k = 1; f.power_curve && k <= 5; ++k) {
        j.next();
        j.open('{');
        j.member(column_of(&Envelope::SIGFOL), Cell(env.SIGFOL[k]));
        j.member(column_of(&Envelope::TAUFOL), Cell(env.TAUFOL[k]));
        j.close('}');
    }
    j.close(']');
    j.key("tests");
    j.next();
    j.open('[');
    for (int k = 1; f.any && k <= run.NTEST; ++k) {
        j.next();
        j.open('{');
        j.member("test", Cell(k));
        for (int set = 1; set <= 2; ++set) {
            j.member(set_column(&Envelope::SIGALL, set), Cell(env.SIGALL.at(k, set)));
            j.member(set_column(&Envelope::TAUALL, set), Cell(env.TAUALL.at(k, set)));
        }
        j.close('}');
    }
    j.close(']');
    j.close('}');
}

// The first warnings of the input checks, each with its line and column
// (null when it names none), and how many there were in all.
void put_warnings(JsonText& j, const InputWarnings* given) {
    static const InputWarnings none;
    const InputWarnings& warnings = given ? *given : none;
    j.key("warnings");
    j.next();
    j.open('[');
    for (const InputWarning& w : warnings.shown) {
        j.next();
        j.open('{');
        j.member("line", Cell(w.line));
        j.member("column", w.column > 0 ? Cell(w.column) : Cell());
        j.member("text", Cell(std::string_view(w.text)));
        j.close('}');
    }
    j.close(']');
    j.member("warning_count", Cell(warnings.count));
}

}  // namespace

std::string json_prelude(const Run& run, const std::string& input_path,
                         const std::string& report_path) {
    TextBuffer out;
    JsonText j{out};
    j.open('{');
    j.key("run");
    j.next();
    j.open('{');
    j.member("program", Cell(std::string_view("dorvane")));
    j.member("input", Cell(std::string_view(input_path)));
    j.member("report", Cell(std::string_view(report_path)));
    j.member("report_name", Cell(std::string_view(run.report_name)));
    j.member("input_name", Cell(std::string_view(run.input_name)));
    j.key("tests");
    out.append("[\n");
    return out.str();
}

void append_json_test(TextBuffer& out, const TestView& t, bool first, TestType type, const ReadingTexts* texts) {
    if (!first) out.append(",\n");
    JsonText j{out};
    j.open('{');
    for (const TestColumnGroup& g : test_column_groups()) {
        if (!g.json_key) {
            put_columns(j, g.columns, t);
        } else if (std::string_view(g.json_key) == "ultimate" && !ultimate_reported(t.run)) {
            j.member(g.json_key, Cell());
        } else {
            j.key(g.json_key);
            j.next();
            j.open('{');
            put_columns(j, g.columns, t);
            j.close('}');
        }
    }
    j.key("summary");
    j.next();
    j.open('[');
    for (Criterion criterion : kCriteria) {
        const SummaryRow row = summary_row(t, criterion, type);
        j.next();
        j.open('{');
        for (const SummaryColumn& c : summary_columns()) j.member(c.quantity->column(), c.get(row));
        j.close('}');
    }
    j.close(']');
    j.key("readings");
    j.next();
    j.open('[');
    const int rows = reading_rows(t.sp.NREAD);
    for (int i = 1; i <= rows; ++i) {
        j.next();
        j.open('{');
        j.member("reading", Cell(i));
        if (texts && texts->json_ready() && !reading_member_openings().empty()) {
            append_reading_members(out, *texts, i);
        } else {
            for (const ReadingColumn& c : reading_columns()) j.member(c.name, c.get(t, i));
        }
        j.close('}');
    }
    j.close(']');
    j.close('}');
}

std::string json_end_of_run(const Run& run, const Envelope& env) {
    // The run's own values at its end; a run without tests still has them.
    const Specimen no_specimen;
    static const Readings no_readings;
    const TestView t{run, no_specimen, no_readings};
    TextBuffer out;
    out.append("\n]");
    JsonText j{out, false};
    j.member("layout", Cell(layout_name(run)));
    j.key("general_data");
    j.next();
    j.open('{');
    put_columns(j, general_data_columns(), t);
    j.close('}');
    j.member("test_count", Cell(run.NTEST));
    j.key("envelope");
    j.next();
    put_envelope(j, run, env);
    return out.str();
}

std::string json_outcome(const std::optional<RunError>& error, bool tests_open,
                         const InputWarnings* warnings) {
    TextBuffer out;
    if (tests_open) out.append("\n]");
    JsonText j{out, false};
    put_warnings(j, warnings);
    const std::string line = error ? error->line() : "";
    j.member("status", Cell(error ? 1 : 0));
    j.member("error", error ? Cell(std::string_view(line)) : Cell());
    out.append("}}\n");
    return out.str();
}

namespace {

// Unit of the JSON document in run-time error lines.
constexpr int kJsonUnit = 10;

class JsonExporter : public Exporter {
public:
    JsonExporter(std::string path, bool make_folder, std::optional<TestType> chosen, const ReadingTexts* texts)
        : path_(std::move(path)), make_folder_(make_folder), chosen_(chosen), texts_(texts), file_([this](const std::optional<RunError>& outcome) {
              return json_outcome(outcome, tests_open_, warnings_);
          }) {}

    void open(const RunStart& start) override {
        warnings_ = start.warnings;
        file_.create(path_, kJsonUnit, {.make_folders = make_folder_});
        file_.put(json_prelude(start.run, start.input_path, start.report_path));
        tests_open_ = true;
    }

    void after_test(const TestView& t) override {
        buffer_.clear();
        const ReadingTexts* texts = texts_;
        if (!texts) {  // alone: the texts made here, and joined the quick way all the same
            own_texts_.make(t);
            texts = &own_texts_;
        }
        append_json_test(buffer_, t, first_test_, test_type_of(t, chosen_), texts);
        file_.put(buffer_.view());
        first_test_ = false;
    }

    void at_end(const Run& run, const Envelope& env) override {
        file_.put(json_end_of_run(run, env));
        tests_open_ = false;
    }

    std::vector<OutputFile*> files() override { return {&file_}; }

private:
    std::string path_;
    bool make_folder_;
    std::optional<TestType> chosen_;  // --test-type
    const ReadingTexts* texts_;  // made by the CSV exporter, or
    ReadingTexts own_texts_;     // made here
    const InputWarnings* warnings_ = nullptr;
    bool first_test_ = true;
    bool tests_open_ = false;  // the tests array is not yet closed
    OutputFile file_;
    TextBuffer buffer_;  // one test's text, its memory kept for the next
};

const FormatOption kJsonOptions[] = {
    {"--json", "FILE",
     "JSON export file; with --out-dir a folder (made when missing) of\n"
     "<stem>.json per input"},
};

std::unique_ptr<Exporter> make_json_format_exporter(const FormatOptions& given, const RunOutputs& outputs) {
    if (given.given("--csv")) return nullptr;
    return make_json_exporter(given, outputs, nullptr);
}

}  // namespace

std::unique_ptr<Exporter> make_json_exporter(const FormatOptions& given, const RunOutputs& outputs,
                                             const ReadingTexts* texts) {
    const std::string& name = given.value("--json");
    const std::optional<TestType> chosen = chosen_test_type(given);
    if (outputs.per_input)
        return std::make_unique<JsonExporter>(in_folder(name, outputs.stem + ".json"), true, chosen, texts);
    return std::make_unique<JsonExporter>(name, false, chosen, texts);
}

const ExportFormat kJsonFormat = {kJsonOptions, nullptr, make_json_format_exporter};

}  // namespace dorvane
