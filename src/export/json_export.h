// The text of the JSON document, written piece by piece as the run goes so
// that a run of any number of tests streams:
//   {"run": {<prelude>, "tests": [
//   {<test 1, its "summary" before its "readings">},
//   {<test 2>}
//   ], <end of run>, "warnings": [...], "warning_count": 0, "status": 0, "error": null}}
// The status and the error come last, once the run's outcome is known.
// Keys are the column names of the CSV exports (with their units); numbers
// are the stored single-precision values (shortest round-trip decimal),
// non-finite values are null.
#pragma once

#include <optional>
#include <string>

#include "envelope/envelope.h"
#include "export/export_columns.h"
#include "export/exporter.h"
#include "export/reading_texts.h"
#include "export/text_buffer.h"
#include "records/input_warning.h"
#include "records/run_error.h"
#include "summary/test_type.h"

namespace dorvane {

// The opening of the document up to the opening of the tests array: the
// program, the file paths and the 12-character names of the report header.
std::string json_prelude(const Run& run, const std::string& input_path,
                         const std::string& report_path);

// Appends one test object, preceded by a comma unless it is the first; its
// "summary" (summary.csv's records of the test) takes the test as of type.
// The readings' values from texts when given (made of the test).
void append_json_test(TextBuffer& out, const TestView& t, bool first, TestType type,
                      const ReadingTexts* texts = nullptr);

// The end of the tests array and what the end of the run adds: the general
// data, layout and report option in force at the end, the test count and
// the envelope.
std::string json_end_of_run(const Run& run, const Envelope& env);

// The end of the document: the warnings on the input (none when null), then
// status 0 and no error, or status 1 and the error
// line; the tests array is closed first when it is still open (the run
// ended before its end).
std::string json_outcome(const std::optional<RunError>& error, bool tests_open,
                         const InputWarnings* warnings = nullptr);

// The exporter of --json FILE: the document, written test by test; its
// status is written last. Per input: FOLDER/<stem>.json, the folder made
// when missing. texts: the reading values' texts, made for each test before
// after_test (nullptr: written here).
std::unique_ptr<Exporter> make_json_exporter(const FormatOptions& given, const RunOutputs& outputs,
                                             const ReadingTexts* texts);

// --json: the exporter above; with --csv the CSV format's exporter makes it
// (both write the same reading values).
extern const ExportFormat kJsonFormat;

}  // namespace dorvane
