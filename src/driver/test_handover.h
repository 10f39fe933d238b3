// What the reading side of a run hands to the writing side: all that one
// stretch of the input gave, from the end of one test to the end of the
// next, in the order a run on one thread gives it. The reading side goes on
// with the next test while the writing side writes this one, so the test's
// state is handed over whole: the run and specimen as copies, the readings
// read and reduced in place.
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "readings/readings.h"
#include "records/input_warning.h"
#include "records/output_unit.h"
#include "records/run_observer.h"
#include "records/run_state.h"
#include "specimen/specimen.h"

namespace dorvane {

struct TestHandover {
    // Report records formed while the stretch was read: new general data,
    // the title lines as echoed, the specimen blocks.
    std::string records;
    // Warnings on the records read, each with the length records had when
    // it was found: it is given between the records written before and after.
    struct Warning {
        size_t at;
        InputWarning warning;
    };
    std::vector<Warning> warnings;

    // The test read and reduced: its report follows the records.
    bool reduced = false;
    // Its row stored for the envelopes: the exporters are told of it.
    bool stored = false;
    Run run;
    Specimen specimen;
    Readings readings;

    // The last stretch: the input ended, or `error` stopped the reading side.
    bool last = false;
    std::exception_ptr error;

    // Empty again, for the next stretch (the room of its strings is kept).
    void clear();
};

// The writing side of one stretch: the records with the warnings in their
// places, the test's report, after_test; then the error that stopped the
// reading side, thrown again. Throws what the writing throws (RunError 38).
void write_handover(const TestHandover& h, OutputUnit& report, const RunHooks& hooks);

}  // namespace dorvane
