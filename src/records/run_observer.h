// The observers of a run: what the exporters and the input checks are told
// while the run goes on. The run's own steps call them; nothing here knows
// who listens.
#pragma once

#include <functional>

#include "records/input_unit.h"
#include "records/run_state.h"

namespace dorvane {

struct Specimen;
struct Readings;
struct Envelope;

// after_test once per test after its report lines and its stored row,
// at_end once after the end of the run; on_record, the observer of the
// input unit (the input checks), told of every record read.
struct RunHooks {
    std::function<void(const Run&, const Specimen&, const Readings&)> after_test;
    std::function<void(const Run&, const Envelope&)> at_end;
    RecordObserver on_record;
};

}  // namespace dorvane
