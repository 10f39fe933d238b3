// The files that state how the run ended (the JSON document's status, the
// page's error line) are finished last: after every other file of the run
// is closed, when the outcome is known, so that none of them states an
// outcome the run did not have.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "export/exports.h"
#include "records/run_error.h"

namespace dorvane {

struct OutcomeFile {
    ExportFile* file;  // not open: nothing to finish
    // The text that ends the file for the outcome (none: a complete run).
    std::function<std::string(const std::optional<RunError>&)> ending;
};

// Writes each open file's ending for the outcome and closes the file. An
// ending that cannot be written (a full disk, a size limit) makes its
// failure the outcome, error 38 on its unit, and the endings already
// written are cut off and written anew for it. Returns the outcome.
std::optional<RunError> finish_outcome_files(std::span<const OutcomeFile> files,
                                             std::optional<RunError> outcome);

}  // namespace dorvane
