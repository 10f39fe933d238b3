#include "plot/plot_files.h"

#include <filesystem>

#include "plot/html_report.h"
#include "records/files.h"
#include "records/made_files.h"

namespace dorvane::plot {

namespace {

// One chart into a new file of the SVG folder; a test's charts are noted as
// the next files of the run's series (in constant memory).
void write_svg(const PlotFiles& pf, const NamedChart& c, bool of_test) {
    ExportFile file;
    file.path = (std::filesystem::path(pf.svg_dir) / (c.chart.id + ".svg")).string();
    file.unit = kSvgUnit;
    const bool in_series = of_test && file.path == next_in_series(pf.svg_series);
    file.f = create_new_file(file.path, kSvgUnit, {.make_folders = true, .series = in_series ? pf.svg_series : -1});
    std::string text;
    append_svg(text, c.chart, true);
    bool ok = std::fwrite(text.data(), 1, text.size(), file.f) == text.size();
    ok = std::fclose(file.f) == 0 && ok;
    if (!ok) throw RunError{38, kSvgUnit, absolute_name(file.path)};
}

}  // namespace

void open_plots(PlotFiles& pf, const PlotNames& names, const Run& run,
                const std::string& input_path, const std::string& report_path) {
    if (!names.svg_dir.empty()) {
        pf.svg_dir = names.svg_dir;
        pf.svg_series = note_made_series((std::filesystem::path(pf.svg_dir) / "t").string(), kTestChartNames, ".svg");
    }
    if (names.html.empty()) return;
    pf.html.f = create_new_file(names.html, kHtmlUnit, {.make_folders = names.make_html_folder});
    pf.html.unit = kHtmlUnit;
    pf.html.path = names.html;
    put(pf.html, html_prelude(run, input_path, report_path));
}

RunHooks plot_hooks(PlotFiles& pf) {
    RunHooks hooks;
    hooks.after_test = [&pf](const Run& run, const Specimen& sp, const Readings& rd) {
        const std::vector<NamedChart> charts = test_charts(run, sp, rd);
        if (pf.html.f) put(pf.html, html_test(run, sp, rd, charts));
        if (!pf.svg_dir.empty())
            for (const NamedChart& c : charts) write_svg(pf, c, true);
        pf.points.add(test_points(run, sp, rd));
    };
    hooks.at_end = [&pf](const Run& run, const Envelope& env) {
        const std::vector<NamedChart> charts = run_charts(run, env, pf.points);
        if (pf.html.f) put(pf.html, html_run(run, env, pf.points, charts));
        if (!pf.svg_dir.empty())
            for (const NamedChart& c : charts) write_svg(pf, c, false);
    };
    return hooks;
}

OutcomeFile html_outcome_file(PlotFiles& pf) {
    return {&pf.html, [&pf](const std::optional<RunError>& outcome) {
                const bool any = pf.warnings && pf.warnings->count > 0;
                return (any ? html_warnings(*pf.warnings) : std::string()) + html_end(outcome);
            }};
}

RunHooks chain_hooks(RunHooks first, RunHooks second) {
    RunHooks both;
    both.after_test = [first, second](const Run& run, const Specimen& sp, const Readings& rd) {
        if (first.after_test) first.after_test(run, sp, rd);
        if (second.after_test) second.after_test(run, sp, rd);
    };
    both.at_end = [first, second](const Run& run, const Envelope& env) {
        if (first.at_end) first.at_end(run, env);
        if (second.at_end) second.at_end(run, env);
    };
    return both;
}

}  // namespace dorvane::plot
