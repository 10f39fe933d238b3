#include "plot/html_report.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "export/series_options.h"
#include "plot/html_text.h"
#include "plot/page_style.h"
#include "plot/series_page.h"
#include "plot/svg_files.h"
#include "plot/test_sheet.h"
#include "version.h"

namespace dorvane::plot {

std::string html_prelude(const Run& run, const std::string& input_path,
                         const std::string& report_path) {
    std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    out += "<meta name=\"generator\" content=\"" + std::string(kProgramAndVersion) + "\">\n";
    const std::string base = std::filesystem::path(input_path).filename().string();
    out += "<title>Triaxial tests: " + esc(base) + "</title>\n";
    out += kPageStyle;
    out += "</head>\n<body>\n<header class=\"run-header\">\n<h1>Triaxial tests of " +
           esc(base) + "</h1>\n";
    out += "<p>A sheet per test, then the series. Stresses in kPa (kgf/cm2 &#215; 98.07), strains in %.</p>\n";
    out += "<table><tr><td>Input data file</td><td>" + esc(input_path) + "</td></tr>\n";
    out += "<tr><td>Report file</td><td>" + esc(report_path) + "</td></tr>\n";
    out += "<tr><td>Names in the report header</td><td>" + esc(trimmed(run.input_name)) + ", " +
           esc(trimmed(run.report_name)) + "</td></tr></table>\n</header>\n";
    return out;
}

std::string html_warnings(const InputWarnings& warnings) {
    std::string out = "<div class=\"warnings\" id=\"warnings\">\n"
                      "<style>body { display: flex; flex-direction: column; } body > header { order: -2; } "
                      "#warnings { order: -1; }</style>\n<h2>Warnings on the input data file</h2>\n"
                      "<p>The file may be misread where these lines show (<code>dorvane --explain</code> "
                      "shows how each record is read):</p>\n<ul>\n";
    for (const InputWarning& w : warnings.shown)
        out += "<li>line " + std::to_string(w.line) + (w.column > 0 ? ", column " + std::to_string(w.column) : "") +
               ": " + esc(w.text) + "</li>\n";
    out += "</ul>\n";
    const int more = warnings.count - static_cast<int>(warnings.shown.size());
    if (more > 0)
        out += "<p>" + std::to_string(more) + " more warning" + (more == 1 ? "" : "s") + " not shown (" +
               std::to_string(warnings.count) + " in all).</p>\n";
    return out + "</div>\n";
}

std::string html_end(const std::optional<RunError>& error) {
    std::string out;
    if (error) out += "<p class=\"error\">The run ended in an error: " + esc(error->line()) + "</p>\n";
    out += "<footer id=\"end\"></footer>\n</body>\n</html>\n";
    return out;
}

namespace {

// Unit of the page in run-time error lines.
constexpr int kHtmlUnit = 11;

class HtmlExporter : public Exporter {
public:
    HtmlExporter(std::string path, bool make_folder, std::optional<TestType> chosen, std::optional<SvgFolder> svg)
        : path_(std::move(path)), make_folder_(make_folder), run_(chosen), svg_(std::move(svg)), file_([this](const std::optional<RunError>& outcome) {
              const bool any = warnings_ && warnings_->count > 0;
              return (any ? html_warnings(*warnings_) : std::string()) + html_end(outcome);
          }) {}

    void open(const RunStart& start) override {
        warnings_ = start.warnings;
        file_.create(path_, kHtmlUnit, {.make_folders = make_folder_});
        file_.put(html_prelude(start.run, start.input_path, start.report_path));
    }

    // The sheet first, then the charts' files (as the SVG exporter after
    // this one would write them).
    void after_test(const TestView& t) override {
        const DrawnTest d = run_.after_test(t);
        file_.put(html_test_sheet(t, d.facts, d.charts));
        if (svg_) svg_->write_test(t, d);
    }

    void at_end(const Run& run, const Envelope& env) override {
        const DrawnSeries d = run_.at_end(run, env);
        file_.put(html_series(run_.points(), d.fits, d.charts));
        if (svg_) svg_->write_series(d);
    }

    std::vector<OutputFile*> files() override { return {&file_}; }

private:
    std::string path_;
    bool make_folder_;
    const InputWarnings* warnings_ = nullptr;
    DrawnRun run_;
    std::optional<SvgFolder> svg_;  // with --svg: the files of the same charts
    OutputFile file_;
};

const FormatOption kHtmlOptions[] = {
    {"--html", "FILE",
     "HTML test sheets: a page per test and the series page, with their\n"
     "charts, in SI (one self-contained file, printable on A4); with\n"
     "--out-dir a folder of <stem>.html per input"},
};

std::unique_ptr<Exporter> make_html_exporter(const FormatOptions& given, const RunOutputs& outputs) {
    const std::string& name = given.value("--html");
    std::optional<SvgFolder> svg;
    if (given.given("--svg")) svg.emplace(svg_folder(given, outputs));
    if (outputs.per_input)
        return std::make_unique<HtmlExporter>(in_folder(name, outputs.stem + ".html"), true, chosen_test_type(given),
                                              std::move(svg));
    return std::make_unique<HtmlExporter>(name, false, chosen_test_type(given), std::move(svg));
}

}  // namespace

const ExportFormat kHtmlFormat = {kHtmlOptions, nullptr, make_html_exporter};

}  // namespace dorvane::plot
