// The input checks of every run (the dialogue, INPUT REPORT, --out-dir):
// the observer --explain uses, on the run's own input unit, so the file is
// read once and the report is the same. Each warning is one line on
// standard error as it is found, in the form editors and CI tools read:
//   dorvane: /abs/IN.DAT:90: warning: test 3, title line 1: ...
// at most kShownWarnings per input, then one line with the count of the rest.
// A run-time error raised inside a record is followed by one note line
// naming the field: dorvane: /abs/IN.DAT:45: note: columns 17-20 hold ...
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "explain/input_checks.h"
#include "records/input_warning.h"
#include "records/run_error.h"
#include "records/run_observer.h"
#include "records/run_state.h"

namespace dorvane {

constexpr int kShownWarnings = 20;

class RunWarnings {
public:
    using Print = std::function<void(const std::string&)>;

    // run: the run whose input is checked; path: the input data file's name
    // as the error lines give it; print: one message line (no line end), by
    // default to standard error.
    RunWarnings(const Run& run, std::string path, Print print = {});
    RunWarnings(const RunWarnings&) = delete;
    RunWarnings& operator=(const RunWarnings&) = delete;

    // The run's hooks with the checks on its input unit added.
    RunHooks attach(RunHooks hooks);

    // The warnings given so far: the first ones and the count of all.
    const InputWarnings& warnings() const { return warnings_; }

    // Ends the run's messages: the count of warnings not shown; then, after
    // a run-time error, its line (as the caller words it) and the note on
    // where it arose.
    void finish(const std::optional<RunError>& error = {}, const std::string& error_line = "");

private:
    void observe(const RecordSeen& r);

    InputChecks checks_;
    std::string path_;
    Print print_;
    InputWarnings warnings_;
};

}  // namespace dorvane
