#include "driver/test_loop.h"

#include "driver/test_handover.h"
#include "driver/test_reader.h"
#include "envelope/envelope.h"

#if DORVANE_THREADS
#include <system_error>
#include <thread>

#include "driver/handover_queue.h"
#include "records/made_files.h"
#endif

namespace dorvane {

namespace {

void run_on_one_thread(TestReader& reader, OutputUnit& report, const RunHooks& hooks) {
    TestHandover h;
    bool more = true;
    while (more) {
        h.clear();
        more = reader.read_next(h);
        write_handover(h, report, hooks);
    }
}

#if DORVANE_THREADS
// The reading thread's loop: stretch after stretch until the last one, or
// until the writing side stops.
void read_into(HandoverQueue& queue, TestReader& reader) {
    while (TestHandover* h = queue.slot_to_fill()) {
        const bool more = reader.read_next(*h);
        queue.pass_on(!more);
        if (!more) return;
    }
}

// False when no second thread could be started (nothing read yet).
bool run_on_two_threads(TestReader& reader, OutputUnit& report, const RunHooks& hooks) {
    HandoverQueue queue;
    std::thread reading;
    try {
        // The new thread starts with the stop signals held and keeps them so.
        StopSignalsHeld held;
        reading = std::thread(read_into, std::ref(queue), std::ref(reader));
    } catch (const std::system_error&) {
        return false;
    }
    try {
        for (bool last = false; !last;) {
            const TestHandover& h = queue.next_filled();
            last = h.last;
            write_handover(h, report, hooks);
            queue.free_written();
        }
    } catch (...) {
        queue.stop();
        reading.join();
        throw;
    }
    reading.join();
    return true;
}
#else
// A build without threads: a run always reads and writes on one.
bool run_on_two_threads(TestReader&, OutputUnit&, const RunHooks&) { return false; }
#endif

}  // namespace

TestThreads default_test_threads() {
#if DORVANE_THREADS
    if (std::thread::hardware_concurrency() > 1) return TestThreads::Two;
#endif
    return TestThreads::One;
}

void run_tests(Run& run, InputUnit& in, OutputUnit& report, const RunHooks& hooks, TestThreads threads) {
    TestReader reader(run, in, hooks);
    if (threads == TestThreads::One || !run_on_two_threads(reader, report, hooks))
        run_on_one_thread(reader, report, hooks);
    end_of_run(run, reader.envelope(), report);
    if (hooks.at_end) hooks.at_end(run, reader.envelope());
}

}  // namespace dorvane
