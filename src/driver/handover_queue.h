// The hand-overs between the two threads of a run: a few slots used in
// turn. The reading thread fills a free slot and passes it on; the writing
// thread takes the slots in the order they were filled and frees each once
// written. Either side waits only when the other is behind.
#pragma once

#include <array>
#include <condition_variable>
#include <cstddef>
#include <mutex>

#include "driver/test_handover.h"

namespace dorvane {

class HandoverQueue {
public:
    // Tests read ahead of the one being written, at most: enough to even
    // out tests of different lengths, little memory (some 25 KB a slot).
    static constexpr size_t kSlots = 16;
    // A side that had to wait is woken only once this many slots are ready
    // for it (or the last stretch is passed on): with the two sides about
    // as fast, waking it at every slot put one of them to sleep and woke it
    // again for nearly every test, and each wake-up costs more than a slot.
    // The writing side also looks again after a moment (a reading side
    // waiting for its input would keep it from the tests already read).
    static constexpr size_t kWakeAfter = kSlots / 2;

    // Reading side: the next slot to fill, emptied, once one is free;
    // nullptr once the writing side has stopped.
    TestHandover* slot_to_fill();
    // Reading side: the slot just filled goes to the writing side; `last`
    // when it holds the last stretch.
    void pass_on(bool last);

    // Writing side: the next filled slot, once there is one.
    TestHandover& next_filled();
    // Writing side: the slot taken last is written; it is free again.
    void free_written();
    // Writing side: it stops (an error); the reading side ends at its next slot.
    void stop();

private:
    std::mutex mutex_;
    std::condition_variable reader_wakes_;
    std::condition_variable writer_wakes_;
    std::array<TestHandover, kSlots> slots_;
    size_t filled_ = 0;   // slots passed on so far
    size_t written_ = 0;  // slots freed so far
    bool last_passed_ = false;
    bool stopped_ = false;
    bool reader_waiting_ = false;
    bool writer_waiting_ = false;
};

}  // namespace dorvane
