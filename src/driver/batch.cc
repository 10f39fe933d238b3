#include "driver/batch.h"

#include <cstdio>
#include <filesystem>
#include <functional>

#include "driver/run_program.h"
#include "explain/run_warnings.h"
#include "export/exports.h"
#include "plot/plot_files.h"
#include "records/files.h"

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
std::optional<RunError> run_one(Run& run, RunWarnings& warnings, const std::string& input,
                                const std::string& report, const ExportNames& names, const std::string& csv_dir,
                                const plot::PlotNames& plots) {
    run.input_name = header_name(input);
    run.report_name = header_name(report);
    const bool wants_plots = !plots.html.empty() || !plots.svg_dir.empty();
    if (!wants_exports(names) && !wants_plots) return run_on_files(run, input, report, warnings.attach({}));

    ExportFiles ex;
    ex.warnings = &warnings.warnings();
    plot::PlotFiles pf;
    pf.warnings = &warnings.warnings();
    auto open = [&] {
        std::error_code ignored;  // a folder that cannot be made shows when its files are created
        if (!csv_dir.empty()) fs::create_directories(csv_dir, ignored);
        open_exports(ex, names, run, absolute_name(input), absolute_name(report));
        try {
            plot::open_plots(pf, plots, run, absolute_name(input), absolute_name(report));
        } catch (const RunError& e) {
            // A refused chart file leaves no export behind either.
            close_exports(ex, e);
            for (const std::string* name : {&names.readings_csv, &names.tests_csv,
                                            &names.envelope_csv, &names.json})
                if (!name->empty()) std::remove(name->c_str());
            throw;
        }
    };
    const RunHooks hooks = warnings.attach(plot::chain_hooks(export_hooks(ex), plot::plot_hooks(pf)));
    std::optional<RunError> error = run_on_files(run, input, report, hooks, open);
    std::optional<RunError> close_error = close_exports(ex, error);
    std::optional<RunError> plot_error = plot::close_plots(pf, error);
    return error ? error : close_error ? close_error : plot_error;
}

// One input with its checks: the warnings, then the error line as
// error_line words it and the note on where the error arose, on standard
// error. Returns the exit status of the input: 1 a run-time error, 3
// warnings under --strict, else 0.
int checked_run(const BatchRequest& req, const std::string& input, const std::string& report,
                const ExportNames& names, const plot::PlotNames& plots,
                const std::function<std::string(const RunError&)>& error_line) {
    Run run;
    RunWarnings warnings(run, absolute_name(input));
    const std::optional<RunError> error = run_one(run, warnings, input, report, names, req.csv_dir, plots);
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
        return checked_run(req, req.inputs.at(0), req.report, names, {req.html, req.svg_dir},
                           [](const RunError& e) { return e.line(); });
    }

    std::error_code ignored;  // a folder that cannot be made shows as error 29 or 9 on each report
    fs::create_directories(req.out_dir, ignored);
    if (!req.json.empty()) fs::create_directories(req.json, ignored);
    if (!req.html.empty()) fs::create_directories(req.html, ignored);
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
        plot::PlotNames plots;
        if (!req.html.empty()) plots.html = in_folder(req.html, stem + ".html");
        if (!req.svg_dir.empty()) plots.svg_dir = in_folder(req.svg_dir, stem);
        const int input_status =
            checked_run(req, input, in_folder(req.out_dir, stem + ".out"), names, plots, [&](const RunError& e) {
                return "dorvane: " + input + ": severe (" + std::to_string(e.number) + "): " + e.message();
            });
        // A failed input outweighs warnings under --strict.
        if (input_status == 1 || status == 0) status = input_status;
    }
    return status;
}

}  // namespace dorvane
