// The exporters: each output format of a run (CSV, JSON, HTML, SVG, ...) is
// an Exporter that owns its files, and an ExportFormat that tells the
// command line its options and makes the exporter of one run. A new format
// is one new file with both, and one line in the list of formats
// (driver/export_formats.cc).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "export/export_columns.h"
#include "export/output_file.h"
#include "records/input_warning.h"
#include "records/run_state.h"

namespace dorvane {

struct Envelope;

// What an exporter learns when the run's two files are open.
struct RunStart {
    const Run& run;
    std::string input_path;   // absolute
    std::string report_path;  // absolute
    const InputWarnings* warnings = nullptr;  // the input checks' warnings, complete at the end of the run
};

// The exporter of one run. The run calls open once both of its files are
// open (before the report header), after_test after each test's report
// lines, at_end after the end of the run; then, whatever the outcome, it
// closes the files the exporter lists (close_output_files).
class Exporter {
public:
    virtual ~Exporter() = default;

    // Creates the files and writes their openings. A RunError (an existing
    // file, a folder that cannot be made) refuses the run, which then takes
    // back everything it made.
    virtual void open(const RunStart& start) = 0;
    virtual void after_test(const TestView&) {}
    virtual void at_end(const Run&, const Envelope&) {}

    // The files still open for the run to close, in order.
    virtual std::vector<OutputFile*> files() { return {}; }
};

// One option of a format on the command line.
struct FormatOption {
    const char* flag;        // "--csv"
    const char* value_name;  // "DIR", "FILE" (an empty value is refused), or what the value is
    const char* help;        // as --help shows it
};

// The values of the formats' options given on the command line, by flag.
class FormatOptions {
public:
    bool given(const std::string& flag) const { return values_.count(flag) != 0; }
    // The value given ("" when not given).
    const std::string& value(const std::string& flag) const;
    void set(const std::string& flag, std::string value) { values_[flag] = std::move(value); }
    bool any() const { return !values_.empty(); }

private:
    std::map<std::string, std::string> values_;
};

// Where the files of one run go.
struct RunOutputs {
    // Several inputs (--out-dir): a format's option names a folder and the
    // files are named by the input's stem.
    bool per_input = false;
    std::string stem;  // the input's name without folders and extension
};

struct ExportFormat {
    // Its options; the first one asks for the format.
    std::span<const FormatOption> options;
    // Checks the values before anything is written, whether or not the
    // format was asked for (an option of it without its first one): a
    // message for the command line (exit status 2), or "" (nullptr:
    // nothing to check).
    std::string (*check)(const FormatOptions& given, bool per_input) = nullptr;
    // The exporter of one run, asked for when the first option is given;
    // nullptr for options that the exports read and that make no file of
    // their own (series_options.h).
    std::unique_ptr<Exporter> (*make)(const FormatOptions& given, const RunOutputs& outputs) = nullptr;
};

// name inside folder: "csv/readings.csv".
std::string in_folder(const std::string& folder, const std::string& name);

}  // namespace dorvane
