// Runs named on the command line: one input into one report, or several
// inputs each into a report of its own in a folder, with the exports. The
// same run as the dialogue's, without banner or prompts.
#pragma once

#include <string>
#include <vector>

#include "export/exporter.h"

namespace dorvane {

struct BatchRequest {
    std::vector<std::string> inputs;
    std::string report;     // one input into this report (out_dir empty)
    std::string out_dir;    // each input into out_dir/<input stem>.out
    FormatOptions formats;  // the export formats' options given (export_formats.h)
    bool strict = false;    // a run with warnings on its input ends with status 3
};

// The 12-character name the report header shows for a path: its base name
// (no folders), cut to 12 characters or padded with blanks.
std::string header_name(const std::string& path);

// Runs every input in order; a failing input does not stop the others. Each
// input is checked as it is read: its warnings on standard error. One
// input: its run-time error line on standard error as the dialogue gives it.
// Several (out_dir): "dorvane: INPUT: severe (n): text" per failed input.
// Returns 1 when a run failed, else 3 when strict and any input gave a
// warning (every report written whole), else 0.
int run_batch(const BatchRequest& req);

}  // namespace dorvane
