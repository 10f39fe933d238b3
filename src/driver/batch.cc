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
    for (const ExportFormat* format : export_formats()) {
        if (!format->make || !req.formats.given(format->options.front().flag)) continue;
        if (std::unique_ptr<Exporter> e = format->make(req.formats, outputs)) exporters.push_back(std::move(e));
    }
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
// outcome last) before the run commits the files it made, or takes them
// back when an exporter refuses the outputs of a complete run (*refusal).
std::optional<RunError> run_one(Run& run, RunWarnings& warnings, const std::string& input,
                                const std::string& report, const Exporters& exporters, bool make_report_folder,
                                std::optional<std::string>& refusal) {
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
    if (!error)
        for (const auto& e : exporters)
            if ((refusal = e->refusal())) {
                take_back_made_files();
                return error;
            }
    keep_made_files();
    return error;
}

// One input with its checks: the warnings, then the error line as
// error_line words it and the note on where the error arose, on standard
// error. Returns the exit status of the input: 1 a run-time error, 2 its
// outputs refused (the refusal's line after refused_prefix), 3 warnings
// under --strict, else 0. A format's RunRefusal (before anything is
// written) goes to the caller.
int checked_run(const BatchRequest& req, const std::string& input, const std::string& report,
                const RunOutputs& outputs, const std::function<std::string(const RunError&)>& error_line,
                const std::string& refused_prefix) {
    Run run;
    RunWarnings warnings(run, absolute_name(input));
    const Exporters exporters = exporters_of(req, outputs);
    std::optional<std::string> refusal;
    const std::optional<RunError> error =
        run_one(run, warnings, input, report, exporters, outputs.per_input, refusal);
    warnings.finish(error, error ? error_line(*error) : "");
    if (refusal) {
        std::fprintf(stderr, "%s%s\n", refused_prefix.c_str(), refusal->c_str());
        return 2;
    }
    if (error) return 1;
    return req.strict && warnings.warnings().count > 0 ? 3 : 0;
}

// How much an input's status weighs in the batch's: a refused input, then
// a failed one, then warnings under --strict.
int weight(int status) {
    switch (status) {
        case 2: return 3;
        case 1: return 2;
        case 3: return 1;
        default: return 0;
    }
}

}  // namespace

std::string header_name(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    base.resize(12, ' ');
    return base;
}

int run_batch(const BatchRequest& req) try {
    if (req.out_dir.empty()) {
        const RunOutputs outputs{false, fs::path(req.inputs.at(0)).stem().string()};
        return checked_run(
            req, req.inputs.at(0), req.report, outputs, [](const RunError& e) { return e.line(); }, "dorvane: ");
    }

    // The folders are made with their first file: an input that fails
    // before its report is made leaves none.
    int status = 0;
    for (const std::string& input : req.inputs) {
        const RunOutputs outputs{true, fs::path(input).stem().string()};
        std::string refused_prefix = "dorvane: ";
        refused_prefix.append(one_line(input)).append(": ");
        const int input_status = checked_run(
            req, input, in_folder(req.out_dir, outputs.stem + ".out"), outputs,
            [&](const RunError& e) {
                return "dorvane: " + one_line(input) + ": severe (" + std::to_string(e.number) + "): " + e.message();
            },
            refused_prefix);
        if (weight(input_status) > weight(status)) status = input_status;
    }
    return status;
} catch (const RunRefusal& refusal) {
    // A format's make refuses what the command line asks of every input, at
    // the first one, before anything is written.
    std::fprintf(stderr, "dorvane: %s\n", refusal.what());
    return 2;
}

}  // namespace dorvane
