// The export files of one run, written through the run hooks from the same
// state the report is written from: readings.csv, tests.csv and
// envelope.csv, and the JSON document. Each file is new (never
// overwritten), opened on its own unit, and filled test by test.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "explain/input_warning.h"
#include "records/run_error.h"
#include "records/run_observer.h"
#include "records/run_state.h"

namespace dorvane {

// Units of the export files in run-time error lines.
constexpr int kReadingsCsvUnit = 7;
constexpr int kTestsCsvUnit = 8;
constexpr int kEnvelopeCsvUnit = 9;
constexpr int kJsonUnit = 10;

// Which export files to write; an empty name is a file not written. The
// CSV files' folder is made when missing, the JSON file's when asked.
struct ExportNames {
    std::string readings_csv;
    std::string tests_csv;
    std::string envelope_csv;
    std::string json;
    bool make_json_folder = false;
};

// One open export file and the unit and path its error lines name.
struct ExportFile {
    std::FILE* f = nullptr;
    int unit = 0;
    std::string path;
};

struct ExportFiles {
    ExportFile readings, tests, envelope, json;
    bool first_test = true;
    bool json_tests_open = false;  // the JSON document's tests array is not yet closed
    std::string buffer;  // text of the current test, handed to a file at once
    const InputWarnings* warnings = nullptr;  // the input checks' warnings, for the JSON document
};

struct OutcomeFile;

// Hands text to an open file (none: nothing); a short write (a full disk, a
// size limit) is the run-time error 38 on the file's unit.
void put(const ExportFile& file, const std::string& text);

// Creates every named file and writes its heading (CSV header records, the
// opening of the JSON document). On a RunError the files created so far are
// closed again (the run takes back what it made) and the error passes on.
void open_exports(ExportFiles& ex, const ExportNames& names, const Run& run,
                  const std::string& input_path, const std::string& report_path);

// Hooks that write each test after its report lines and the envelope at the
// end of the run. A failed write throws RunError 38 on the file's unit.
RunHooks export_hooks(ExportFiles& ex);

// Closes the CSV files, which keep what was written before an error.
// Returns error 38 when one could not be written out in full at its close.
std::optional<RunError> close_tables(ExportFiles& ex);

// The JSON document as a file that states the outcome: its status and
// error end it once everything else is closed (outcome_files.h).
OutcomeFile json_outcome_file(ExportFiles& ex);

}  // namespace dorvane
