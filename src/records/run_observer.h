// The observers of a run: what the exporters and the input checks are told
// while the run goes on. The run's own steps call them; nothing here knows
// who listens.
#pragma once

#include <functional>
#include <vector>

#include "records/input_unit.h"
#include "records/input_warning.h"
#include "records/run_state.h"

namespace dorvane {

struct Specimen;
struct Readings;
struct Envelope;

// after_test once per test after its report lines and its stored row,
// at_end once after the end of the run. The input checks come in two
// halves, as a run reads a test ahead of the one it writes: check_record,
// the observer of the input unit, is told of every record as it is read
// and adds the warnings it finds to `found`; give_warning gives each of
// them later, in its place among the report's records, on the side that
// writes the report and calls after_test.
struct RunHooks {
    std::function<void(const Run&, const Specimen&, const Readings&)> after_test;
    std::function<void(const Run&, const Envelope&)> at_end;
    std::function<void(const RecordSeen&, std::vector<InputWarning>& found)> check_record;
    std::function<void(const InputWarning&)> give_warning;
};

}  // namespace dorvane
