// The run after both files are open: general data, one test after another
// until a title read meets the end of the input, then the end of the run.
#pragma once

#include "records/input_unit.h"
#include "records/output_unit.h"
#include "records/run_observer.h"
#include "records/run_state.h"

namespace dorvane {

// One thread, or two: one reads and reduces the next test while the other
// writes the one before. The report, the warnings, the exports and the
// error that stops a run are the same either way, in the same order.
enum class TestThreads { One, Two };

// Two, unless the build has no threads (DORVANE_THREADS off: the web
// build) or the machine one core.
TestThreads default_test_threads();

// Reads the whole input data file and writes every report record after the
// header. Throws RunError; what was written before stays in the report.
// With two threads (when a second thread cannot be started, one is used),
// the stop signals are held on the reading thread: a signal handler runs
// on the calling thread, the one that writes and makes files.
void run_tests(Run& run, InputUnit& in, OutputUnit& report, const RunHooks& hooks = {},
               TestThreads threads = default_test_threads());

}  // namespace dorvane
