// The reading side of a run: reads the input data file one test at a time,
// reduces each test, and fills a hand-over with what the run writes about
// it. Only this side touches the input unit, the run's state and the
// envelope while the run goes on.
#pragma once

#include <vector>

#include "driver/test_handover.h"
#include "envelope/envelope.h"
#include "readings/readings.h"
#include "records/input_file.h"
#include "records/input_unit.h"
#include "records/input_warning.h"
#include "records/run_observer.h"
#include "records/run_state.h"
#include "specimen/specimen.h"

namespace dorvane {

class TestReader {
public:
    // Reads `in` into `run`. hooks.check_record, when set, becomes the
    // observer of the unit (the input checks).
    TestReader(Run& run, InputUnit& in, const RunHooks& hooks);
    ~TestReader();
    TestReader(const TestReader&) = delete;
    TestReader& operator=(const TestReader&) = delete;

    // Reads the next stretch into h (empty): the general data or the
    // end-of-test dispatch, the title block and, unless the input ends
    // there, one test read, reduced and stored. Never throws: an error
    // stops the stretch and goes into h. False after the last stretch.
    bool read_next(TestHandover& h);

    // The all-tests arrays, complete once the last stretch is read.
    Envelope& envelope() { return envelope_; }

private:
    void read_stretch(TestHandover& h, OutputUnit& records);
    void note_warnings(const RecordSeen& r);

    Run& run_;
    InputUnit& in_;
    const RunHooks& hooks_;
    bool started_ = false;
    InputLayout layout_ = InputLayout::Standard;
    // The per-test values live for the whole run, like the run's own: each
    // test overwrites what it sets, and nothing is freed between tests. The
    // readings live in the hand-over being filled; what one test leaves to
    // the next of them is kept here.
    Specimen specimen_;
    RunningValues carried_;
    Envelope envelope_;
    TestHandover* filling_ = nullptr;  // the hand-over being read into
    std::vector<InputWarning> found_;  // the warnings on one record
};

}  // namespace dorvane
