// The input explainer: walks an input data file exactly as a run reads it
// (the run's own readers and layout dispatch, the report thrown away) and
// shows every record with its role and its fields, with the warnings every
// run gives (where the file looks shifted or a value lies outside what the
// evaluation can use) and notes of its own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "records/input_unit.h"
#include "records/output_unit.h"
#include "records/run_error.h"
#include "records/run_state.h"

namespace dorvane {

struct ExplainOutcome {
    int warnings = 0;               // warnings shown: what every run warns about
    int notes = 0;                  // notes shown: --explain's own
    int tests = 0;                  // tests begun in the file (title lines met)
    std::optional<RunError> error;  // the run-time error that ended the walk
};

// How a run reads its input: the whole run on a unit into a report (the
// driver's test loop), which the explainer watches and throws away.
using RunWalk = std::function<void(Run&, InputUnit&, OutputUnit&)>;

// Walks the records of in as walk reads them, writing the explanation
// through out. only_test above 0 shows the records (and warnings) of that
// test only.
ExplainOutcome explain_records(InputUnit& in, int only_test,
                               const std::function<void(std::string_view)>& out, const RunWalk& walk);

}  // namespace dorvane
