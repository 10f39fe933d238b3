#include "driver/batch.h"

#include <cstdio>
#include <filesystem>
#include <functional>

#include "driver/run_program.h"
#include "explain/run_warnings.h"
#include "export/exports.h"
#include "export/outcome_files.h"
#include "plot/plot_files.h"
#include "records/files.h"
#include "records/made_files.h"

namespace dorvane {

namespace fs = std::filesystem;

namespace {

std::string in_folder(const std::string& dir, const std::string& name) {
    return (fs::path(dir) / name).string();
}

bool wants_exports(const ExportNames& n) {
    return !n.readings_csv.empty() || !n.tests_csv.empty() || !n.envelope_csv.empty() ||
           !n.json.empty();
}

// One run with its exports; the exports are opened after the input and the
// report, so the run-time errors of those two come first as in the dialogue.
// Charts are drawn only when asked for. Files that state the outcome (the
// JSON document, the page) are finished after every other file is closed.
std::optional<RunError> run_one(Run& run, RunWarnings& warnings, const std::string& input,
                                const std::string& report, const ExportNames& names,
                                const plot::PlotNames& plots, bool make_report_folder) {
    run.input_name = header_name(input);
    run.report_name = header_name(report);
    const bool wants_plots = !plots.html.empty() || !plots.svg_dir.empty();
    ExportFiles ex;
    ex.warnings = &warnings.warnings();
    plot::PlotFiles pf;
    pf.warnings = &warnings.warnings();
    auto open = [&] {
        open_exports(ex, names, run, absolute_name(input), absolute_name(report));
        plot::open_plots(pf, plots, run, absolute_name(input), absolute_name(report));
    };
    RunHooks hooks;
    if (wants_exports(names)) hooks = export_hooks(ex);
    if (wants_plots) hooks = plot::chain_hooks(hooks, plot::plot_hooks(pf));
    std::optional<RunError> error =
        run_on_files(run, input, report, warnings.attach(hooks), open, make_report_folder);
    const std::optional<RunError> tables_error = close_tables(ex);
    if (!error) error = tables_error;
    const OutcomeFile outcome_files[] = {json_outcome_file(ex), plot::html_outcome_file(pf)};
    error = finish_outcome_files(outcome_files, error);
    keep_made_files();
    return error;
}

// One input with its checks: the warnings, then the error line as
// error_line words it and the note on where the error arose, on standard
// error. Returns the exit status of the input: 1 a run-time error, 3
// warnings under --strict, else 0.
int checked_run(const BatchRequest& req, const std::string& input, const std::string& report,
                const ExportNames& names, const plot::PlotNames& plots, bool make_report_folder,
                const std::function<std::string(const RunError&)>& error_line) {
    Run run;
    RunWarnings warnings(run, absolute_name(input));
    const std::optional<RunError> error = run_one(run, warnings, input, report, names, plots, make_report_folder);
    warnings.finish(error, error ? error_line(*error) : "");
    if (error) return 1;
    return req.strict && warnings.warnings().count > 0 ? 3 : 0;
}

}  // namespace

std::string header_name(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    base.resize(12, ' ');
    return base;
}

int run_batch(const BatchRequest& req) {
    if (req.out_dir.empty()) {
        ExportNames names;
        if (!req.csv_dir.empty()) {
            names.readings_csv = in_folder(req.csv_dir, "readings.csv");
            names.tests_csv = in_folder(req.csv_dir, "tests.csv");
            names.envelope_csv = in_folder(req.csv_dir, "envelope.csv");
        }
        names.json = req.json;
        return checked_run(req, req.inputs.at(0), req.report, names, {req.html, req.svg_dir}, false,
                           [](const RunError& e) { return e.line(); });
    }

    // The folders are made with their first file: an input that fails
    // before its report is made leaves none.
    int status = 0;
    for (const std::string& input : req.inputs) {
        const std::string stem = fs::path(input).stem().string();
        ExportNames names;
        if (!req.csv_dir.empty()) {
            names.readings_csv = in_folder(req.csv_dir, stem + ".readings.csv");
            names.tests_csv = in_folder(req.csv_dir, stem + ".tests.csv");
            names.envelope_csv = in_folder(req.csv_dir, stem + ".envelope.csv");
        }
        if (!req.json.empty()) names.json = in_folder(req.json, stem + ".json");
        names.make_json_folder = true;
        plot::PlotNames plots;
        if (!req.html.empty()) plots.html = in_folder(req.html, stem + ".html");
        if (!req.svg_dir.empty()) plots.svg_dir = in_folder(req.svg_dir, stem);
        plots.make_html_folder = true;
        const int input_status = checked_run(
            req, input, in_folder(req.out_dir, stem + ".out"), names, plots, true, [&](const RunError& e) {
                return "dorvane: " + one_line(input) + ": severe (" + std::to_string(e.number) + "): " + e.message();
            });
        // A failed input outweighs warnings under --strict.
        if (input_status == 1 || status == 0) status = input_status;
    }
    return status;
}

}  // namespace dorvane
