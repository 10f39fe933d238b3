#include "plot/svg_files.h"

#include "export/series_options.h"
#include "records/made_files.h"

namespace dorvane::plot {

namespace {

// Unit of the chart files in run-time error lines.
constexpr int kSvgUnit = 12;

}  // namespace

std::string svg_folder(const FormatOptions& given, const RunOutputs& outputs) {
    const std::string& folder = given.value("--svg");
    return outputs.per_input ? in_folder(folder, outputs.stem) : folder;
}

// The tests' files are counted as a series of the run's files, so that a
// run of any number of tests notes them in the same memory; a test whose
// charts are another set (another test type) starts a new series.
void SvgFolder::write_test(const TestView& t, const DrawnTest& d) {
    if (series_ < 0 || d.names.data() != series_names_.data()) {
        series_ = note_made_series(in_folder(folder_, "t"), d.names, ".svg", t.run.NTEST);
        series_names_ = d.names;
    }
    for (const DrawnChart& c : d.charts) write(c, true);
}

void SvgFolder::write_series(const DrawnSeries& d) {
    for (const DrawnChart& c : d.charts) write(c, false);
}

void SvgFolder::write(const DrawnChart& c, bool of_test) {
    const std::string path = in_folder(folder_, c.id + ".svg");
    const bool in_series = of_test && path == next_in_series(series_);
    OutputFile file;
    file.create(path, kSvgUnit, {.make_folders = true, .series = in_series ? series_ : -1, .written_whole = true});
    std::string text = kXmlDeclaration;
    text += c.svg;
    file.put(text);
    if (std::optional<RunError> error = file.close()) throw *error;
}

namespace {

class SvgExporter : public Exporter {
public:
    SvgExporter(std::string folder, std::optional<TestType> chosen) : folder_(std::move(folder)), run_(chosen) {}

    void open(const RunStart&) override {}
    void after_test(const TestView& t) override { folder_.write_test(t, run_.after_test(t)); }
    void at_end(const Run& run, const Envelope& env) override { folder_.write_series(run_.at_end(run, env)); }

private:
    SvgFolder folder_;
    DrawnRun run_;
};

const FormatOption kSvgOptions[] = {
    {"--svg", "DIR",
     "Folder of the charts as SVG files (made when missing); with --out-dir\n"
     "DIR/<stem>/ per input"},
};

// nullptr with --html: the page's exporter writes the files.
std::unique_ptr<Exporter> make_svg_exporter(const FormatOptions& given, const RunOutputs& outputs) {
    if (given.given("--html")) return nullptr;
    return std::make_unique<SvgExporter>(svg_folder(given, outputs), chosen_test_type(given));
}

}  // namespace

const ExportFormat kSvgFormat = {kSvgOptions, nullptr, make_svg_exporter};

}  // namespace dorvane::plot
