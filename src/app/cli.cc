#include "app/cli.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "driver/batch.h"
#include "driver/explain_command.h"
#include "driver/export_formats.h"
#include "version.h"

namespace dorvane {

namespace {

constexpr int kUsageStatus = 2;

int usage_error(const std::string& message) {
    std::fprintf(stderr, "dorvane: %s\nRun with --help for more information.\n", message.c_str());
    return kUsageStatus;
}

constexpr const char* kDescription =
    "dorvane: evaluation of triaxial compression tests.\n"
    "Without arguments the program asks for the two file names on the console.";

constexpr const char* kFooter =
    "Every run checks its input as it reads it: where the file looks misread,\n"
    "warnings on standard error (the report is the same).\n"
    "Exit status: 0 every run succeeded, 1 a run-time error (one line on standard\n"
    "error per failed input), 2 wrong arguments (nothing is created), 3 with\n"
    "--strict or --explain when a warning was given (reports are written whole).\n"
    "Existing report and export files are never overwritten.\n"
    "\n"
    "Examples:\n"
    "  dorvane TESTS.DAT TESTS.OUT\n"
    "  dorvane TESTS.DAT TESTS.OUT --csv tests-csv --json TESTS.json\n"
    "  dorvane archive/*.DAT --out-dir reports --csv csv --json json\n"
    "  dorvane --explain TESTS.DAT --explain-test 2";

// The options of the export formats, each with the place of its value.
struct GivenFormatOption {
    const FormatOption* option;
    CLI::Option* parsed;
    const std::string* value;
};

std::vector<GivenFormatOption> add_format_options(CLI::App& app, std::map<std::string, std::string>& values) {
    std::vector<GivenFormatOption> options;
    for (const ExportFormat* format : export_formats())
        for (const FormatOption& o : format->options) {
            std::string& value = values[o.flag];
            CLI::Option* parsed = app.add_option(o.flag, value, o.help);
            parsed->type_name(o.value_name);
            options.push_back({&o, parsed, &value});
        }
    return options;
}

// The format options given, into req.formats; a message when one is wrong.
std::string take_format_options(const std::vector<GivenFormatOption>& options, BatchRequest& req) {
    for (const GivenFormatOption& g : options) {
        if (!g.parsed->count()) continue;
        const std::string_view kind = g.option->value_name;
        if (g.value->empty() && (kind == "DIR" || kind == "FILE"))
            return std::string(g.option->flag) + (kind == "DIR" ? ": empty folder name" : ": empty file name");
        req.formats.set(g.option->flag, *g.value);
    }
    for (const ExportFormat* format : export_formats())
        if (format->check)
            if (std::string message = format->check(req.formats, !req.out_dir.empty()); !message.empty())
                return message;
    return "";
}

}  // namespace

int run_command_line(int argc, char** argv) {
    CLI::App app{kDescription, "dorvane"};
    app.set_version_flag("--version", kProgramAndVersion);
    app.footer(kFooter);

    BatchRequest req;
    std::vector<std::string> files;
    app.add_option("FILES", files,
                   "INPUT REPORT: one input data file into a new report file;\n"
                   "INPUT... with --out-dir: each input into DIR/<input stem>.out");
    CLI::Option* out_dir = app.add_option(
        "--out-dir", req.out_dir, "Folder of the reports, one per input (made when missing)");
    out_dir->type_name("DIR");
    std::map<std::string, std::string> format_values;
    const std::vector<GivenFormatOption> format_options = add_format_options(app, format_values);
    std::string explain;
    int explain_test = 0;
    CLI::Option* explain_opt = app.add_option(
        "--explain", explain,
        "Show how a run reads INPUT, record by record, with warnings where it\n"
        "looks shifted or out of range; no report is written");
    explain_opt->type_name("INPUT");
    CLI::Option* explain_test_opt = app.add_option(
        "--explain-test", explain_test, "With --explain: show the records of test N only");
    explain_test_opt->type_name("N")->needs(explain_opt);
    CLI::Option* strict = app.add_flag(
        "--strict", req.strict,
        "A run with warnings on its input ends with exit status 3, after writing\n"
        "its whole report");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::Success& e) {
        return app.exit(e);  // --version
    } catch (const CLI::ParseError& e) {
        return usage_error(e.what());
    }

    if (explain_opt->count()) {
        const bool exports = std::any_of(format_options.begin(), format_options.end(),
                                         [](const GivenFormatOption& g) { return g.parsed->count() > 0; });
        if (!files.empty() || out_dir->count() || exports)
            return usage_error("--explain takes no other files or folders");
        if (strict->count()) return usage_error("--strict is for runs; --explain gives status 3 on warnings itself");
        if (explain.empty()) return usage_error("--explain: empty file name");
        if (explain_test_opt->count() && explain_test < 1)
            return usage_error("--explain-test: a test number from 1 on");
        return explain_file(explain, explain_test);
    }
    if (out_dir->count() && req.out_dir.empty()) return usage_error("--out-dir: empty folder name");
    if (const std::string message = take_format_options(format_options, req); !message.empty())
        return usage_error(message);
    if (out_dir->count()) {
        if (files.empty()) return usage_error("--out-dir needs at least one INPUT file");
        req.inputs = files;
    } else {
        if (files.size() != 2)
            return usage_error("give INPUT and REPORT, or INPUT... with --out-dir DIR");
        req.inputs = {files[0]};
        req.report = files[1];
    }
    return run_batch(req);
}

}  // namespace dorvane
