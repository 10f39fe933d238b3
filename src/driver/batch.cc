#include "driver/batch.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "driver/export_formats.h"
#include "driver/run_program.h"
#include "explain/run_warnings.h"
#include "records/files.h"
#include "records/made_files.h"

namespace dorvane {

namespace fs = std::filesystem;

namespace {

using Exporters = std::vector<std::unique_ptr<Exporter>>;

// The exporters of one run, in the order of the formats.
Exporters exporters_of(const BatchRequest& req, const RunOutputs& outputs) {
    Exporters exporters;
    for (const ExportFormat* format : export_formats())
        if (format->make && req.formats.given(format->options.front().flag))
            exporters.push_back(format->make(req.formats, outputs));
    return exporters;
}

// The run tells each exporter, in order, of every test and of its end.
RunHooks exporter_hooks(const Exporters& exporters) {
    if (exporters.empty()) return {};
    RunHooks hooks;
    hooks.after_test = [&exporters](const Run& run, const Specimen& sp, const Readings& rd) {
        const TestView t{run, sp, rd};
        for (const auto& e : exporters) e->after_test(t);
    };
    hooks.at_end = [&exporters](const Run& run, const Envelope& env) {
        for (const auto& e : exporters) e->at_end(run, env);
    };
    return hooks;
}

// One run with its exporters, opened after the input and the report so that
// the run-time errors of those two come first as in the dialogue. Whatever
// the outcome, the exporters' files are closed (those that state the
// outcome last) before the run commits the files it made.
std::optional<RunError> run_one(Run& run, RunWarnings& warnings, const std::string& input,
                                const std::string& report, const Exporters& exporters, bool make_report_folder) {
    run.input_name = header_name(input);
    run.report_name = header_name(report);
    auto open = [&] {
        const RunStart start{run, absolute_name(input), absolute_name(report), &warnings.warnings()};
        for (const auto& e : exporters) e->open(start);
    };
    std::optional<RunError> error =
        run_on_files(run, input, report, warnings.attach(exporter_hooks(exporters)), open, make_report_folder);
    std::vector<OutputFile*> files;
    for (const auto& e : exporters)
        for (OutputFile* f : e->files()) files.push_back(f);
    error = close_output_files(files, error);
    keep_made_files();
    return error;
}

// One input with its checks: the warnings, then the error line as
// error_line words it and the note on where the error arose, on standard
// error. Returns the exit status of the input: 1 a run-time error, 3
// warnings under --strict, else 0.
int checked_run(const BatchRequest& req, const std::string& input, const std::string& report,
                const RunOutputs& outputs, const std::function<std::string(const RunError&)>& error_line) {
    Run run;
    RunWarnings warnings(run, absolute_name(input));
    const Exporters exporters = exporters_of(req, outputs);
    const std::optional<RunError> error = run_one(run, warnings, input, report, exporters, outputs.per_input);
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
    if (req.out_dir.empty())
        return checked_run(req, req.inputs.at(0), req.report, {}, [](const RunError& e) { return e.line(); });

    // The folders are made with their first file: an input that fails
    // before its report is made leaves none.
    int status = 0;
    for (const std::string& input : req.inputs) {
        const RunOutputs outputs{true, fs::path(input).stem().string()};
        const int input_status = checked_run(
            req, input, in_folder(req.out_dir, outputs.stem + ".out"), outputs, [&](const RunError& e) {
                return "dorvane: " + one_line(input) + ": severe (" + std::to_string(e.number) + "): " + e.message();
            });
        // A failed input outweighs warnings under --strict.
        if (input_status == 1 || status == 0) status = input_status;
    }
    return status;
}

}  // namespace dorvane
