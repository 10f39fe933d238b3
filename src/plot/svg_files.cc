#include "plot/svg_files.h"

#include "export/series_options.h"
#include "plot/run_charts.h"
#include "records/made_files.h"

namespace dorvane::plot {

namespace {

// Unit of the chart files in run-time error lines.
constexpr int kSvgUnit = 12;

class SvgExporter : public Exporter {
public:
    SvgExporter(std::string folder, std::optional<TestType> chosen) : folder_(std::move(folder)), chosen_(chosen) {}

    void open(const RunStart&) override {}

    // The tests' files are counted as a series of the run's files, so that
    // a run of any number of tests notes them in the same memory; a test
    // whose charts are another set (another test type) starts a new series.
    void after_test(const TestView& t) override {
        const TestType type = test_type_of(t, chosen_);
        const TestFacts facts = test_facts(t, type);
        const std::span<const char* const> names = test_chart_names(facts);
        if (series_ < 0 || names.data() != series_names_.data()) {
            series_ = note_made_series(in_folder(folder_, "t"), names, ".svg", t.run.NTEST);
            series_names_ = names;
        }
        for (const NamedChart& c : test_charts(t, facts)) write_chart(c, true);
        points_.add(test_points(t, facts));
        strength_.add_test(t, type);
    }

    void at_end(const Run& run, const Envelope& env) override {
        strength_.finish(run, env);
        const std::array<std::vector<EnvelopeFit>, 2> fits = {strength_.fits(Criterion::MaxDeviator),
                                                              strength_.fits(Criterion::MaxStressRatio)};
        for (const NamedChart& c : run_charts(points_, fits)) write_chart(c, false);
    }

private:
    // One chart into a new file of the folder, closed at once.
    void write_chart(const NamedChart& c, bool of_test) {
        const std::string path = in_folder(folder_, c.chart.id + ".svg");
        const bool in_series = of_test && path == next_in_series(series_);
        OutputFile file;
        file.create(path, kSvgUnit, {.make_folders = true, .series = in_series ? series_ : -1});
        std::string text;
        append_svg(text, c.chart, true);
        file.put(text);
        if (std::optional<RunError> error = file.close()) throw *error;
    }

    std::string folder_;
    std::optional<TestType> chosen_;  // --test-type
    int series_ = -1;
    std::span<const char* const> series_names_;
    RunPoints points_;  // what the series' charts keep of the tests
    SeriesStrength strength_;
};

const FormatOption kSvgOptions[] = {
    {"--svg", "DIR",
     "Folder of the charts as SVG files (made when missing); with --out-dir\n"
     "DIR/<stem>/ per input"},
};

std::unique_ptr<Exporter> make_svg_exporter(const FormatOptions& given, const RunOutputs& outputs) {
    const std::string& folder = given.value("--svg");
    return std::make_unique<SvgExporter>(outputs.per_input ? in_folder(folder, outputs.stem) : folder,
                                         chosen_test_type(given));
}

}  // namespace

const ExportFormat kSvgFormat = {kSvgOptions, nullptr, make_svg_exporter};

}  // namespace dorvane::plot
