#include "plot/svg_files.h"

#include "plot/test_charts.h"
#include "records/made_files.h"

namespace dorvane::plot {

namespace {

// Unit of the chart files in run-time error lines.
constexpr int kSvgUnit = 12;

class SvgExporter : public Exporter {
public:
    explicit SvgExporter(std::string folder) : folder_(std::move(folder)) {}

    // The tests' files are counted as one series of the run's files, so
    // that a run of any number of tests notes them in the same memory.
    void open(const RunStart&) override { series_ = note_made_series(in_folder(folder_, "t"), kTestChartNames, ".svg"); }

    void after_test(const TestView& t) override {
        for (const NamedChart& c : test_charts(t.run, t.sp, t.rd)) write_chart(c, true);
        points_.add(test_points(t.run, t.sp, t.rd));
    }

    void at_end(const Run& run, const Envelope& env) override {
        for (const NamedChart& c : run_charts(run, env, points_)) write_chart(c, false);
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
    int series_ = -1;
    RunPoints points_;  // what the run's charts keep of the tests
};

const FormatOption kSvgOptions[] = {
    {"--svg", "DIR",
     "Folder of the charts as SVG files (made when missing); with --out-dir\n"
     "DIR/<stem>/ per input"},
};

std::unique_ptr<Exporter> make_svg_exporter(const FormatOptions& given, const RunOutputs& outputs) {
    const std::string& folder = given.value("--svg");
    return std::make_unique<SvgExporter>(outputs.per_input ? in_folder(folder, outputs.stem) : folder);
}

}  // namespace

const ExportFormat kSvgFormat = {kSvgOptions, nullptr, make_svg_exporter};

}  // namespace dorvane::plot
