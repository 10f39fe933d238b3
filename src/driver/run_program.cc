#include "driver/run_program.h"

#include <cstdio>
#include <memory>

#include "driver/dialogue.h"
#include "driver/test_loop.h"
#include "explain/run_warnings.h"
#include "records/files.h"
#include "records/input_unit.h"
#include "records/made_files.h"
#include "records/output_unit.h"
#include "records/run_error.h"

namespace dorvane {

void write_report_header(const Run& run, OutputUnit& report) {
    report.write("(' *** ', A, ' :  ', A, ' RUN ON DORVANE OF 6 July 2006 ***', /, 5X, 58('-'), /)",
                 {run.report_name, run.input_name});
}

int run_with_files(Run& run, const std::string& input_path, const std::string& report_path,
                   const RunHooks& hooks) {
    RunWarnings warnings(run, absolute_name(input_path));
    const std::optional<RunError> error = run_on_files(run, input_path, report_path, warnings.attach(hooks));
    keep_made_files();
    warnings.finish(error, error ? error->line() : "");
    return error ? 1 : 0;
}

std::optional<RunError> run_on_files(Run& run, const std::string& input_path,
                                     const std::string& report_path, const RunHooks& hooks,
                                     const std::function<void()>& after_open, bool make_report_folder) {
    std::FILE* input_file = nullptr;
    std::FILE* report_file = nullptr;
    std::unique_ptr<OutputUnit> report;
    std::optional<RunError> error;
    bool refused = false;
    try {
        // Unit 5 first: a missing input never creates the report.
        input_file = open_input_file(input_path);
        InputUnit in(5, absolute_name(input_path), input_file);
        report_file = create_report_file(report_path, {.make_folders = make_report_folder});
        report = std::make_unique<OutputUnit>(6, absolute_name(report_path), report_file);
        refused = true;
        if (after_open) after_open();
        refused = false;
        write_report_header(run, *report);
        run_tests(run, in, *report, hooks);
        // The last records, and the close that hands them to the disk, can
        // fail as any write can: never a status 0 for a report not written.
        report->flush();
        report.reset();
        std::FILE* closing = report_file;
        report_file = nullptr;
        if (std::fclose(closing) != 0) throw RunError{38, 6, absolute_name(report_path)};
    } catch (const RunError& e) {
        if (report) {
            try {
                report->flush();  // keep every record written before the error
            } catch (const RunError&) {
            }
        }
        error = e;
    }
    report.reset();
    if (report_file) std::fclose(report_file);
    if (input_file) std::fclose(input_file);
    if (error && refused) take_back_made_files();
    return error;
}

int run_in_memory(std::string_view input, std::string& report_text, std::string* error_line,
                  std::vector<std::string>* messages) {
    Run run;
    run.input_name = "INPUT.DAT   ";
    run.report_name = "REPORT.OUT  ";
    RunWarnings warnings(run, "/INPUT.DAT", [messages](const std::string& line) {
        if (messages) messages->push_back(line);
    });
    std::optional<RunError> error;
    try {
        InputUnit in(5, "/INPUT.DAT", std::string(input));
        OutputUnit report(&report_text);
        write_report_header(run, report);
        run_tests(run, in, report, warnings.attach({}));
    } catch (const RunError& e) {
        error = e;
        if (error_line) *error_line = e.line();
    }
    warnings.finish(error, error ? error->line() : "");
    return error ? 1 : 0;
}

}  // namespace dorvane
