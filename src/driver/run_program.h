// A whole run once the two names are known: open the files, write the
// header, read the input through, end the run.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/output_unit.h"
#include "records/run_error.h"
#include "records/run_state.h"
#include "driver/test_loop.h"

namespace dorvane {

// The report header: both 12-character names as typed, a rule, an empty line.
void write_report_header(const Run& run, OutputUnit& report);

// Runs on the files named input_path and report_path (relative names are
// taken against the current folder); run.input_name and run.report_name are
// the 12-character names the report header shows. The input is checked as
// it is read: warnings on standard error (the report is the same). Returns
// the exit status: 0, or 1 after the run-time error line (and the note on
// where it arose) was written to standard error. The report keeps every
// record written before an error, and the files the run made stay
// (made_files.h).
int run_with_files(Run& run, const std::string& input_path, const std::string& report_path,
                   const RunHooks& hooks = {});

// The same run, handing back the run-time error that ended it (nothing is
// written to standard error; the input checks are on when hooks carry
// them). after_open, when given, runs once both files are open and before
// the header: it opens further output files and may throw RunError, in
// which case every file and folder the run made so far (the report still
// empty) is taken back, so that a refused run leaves nothing behind. The
// files the run made stay noted as made until the caller keeps them
// (keep_made_files) once it has closed its own.
// make_report_folder: the report's folder is made when missing.
std::optional<RunError> run_on_files(Run& run, const std::string& input_path,
                                     const std::string& report_path, const RunHooks& hooks = {},
                                     const std::function<void()>& after_open = {},
                                     bool make_report_folder = false);

// Runs on an input held in memory into a report held in memory, touching no
// file, with the input checks on. Returns the exit status; *error_line
// receives the run-time error line (without line end) when the status is 1,
// *messages every line the run would write to standard error (warnings,
// the error line and its note).
int run_in_memory(std::string_view input, std::string& report, std::string* error_line = nullptr,
                  std::vector<std::string>* messages = nullptr);

}  // namespace dorvane
