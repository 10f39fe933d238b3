// The hand-over queue between a run's two threads: every stretch reaches the
// writing side once and in the order it was read, whichever side is slower
// and however few stretches there are (a side that waits is woken only for
// several slots at once, or for the last stretch), also while the reading
// side waits for its input, and a stop frees a reading side that waits on a
// full queue.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "driver/handover_queue.h"

namespace dorvane::testing {
namespace {

// Passes `count` stretches, the i-th holding the text of i, with one side
// pausing now and then; returns the texts as the writing side took them.
std::vector<std::string> pass_through(int count, bool slow_reader) {
    HandoverQueue queue;
    std::thread reading([&] {
        for (int i = 0; i < count; ++i) {
            TestHandover* h = queue.slot_to_fill();
            ASSERT_NE(h, nullptr);
            EXPECT_TRUE(h->records.empty()) << "a slot comes back emptied";
            h->records = std::to_string(i);
            h->last = i + 1 == count;
            if (slow_reader && i % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
            queue.pass_on(h->last);
        }
    });
    std::vector<std::string> taken;
    for (bool last = false; !last;) {
        const TestHandover& h = queue.next_filled();
        taken.push_back(h.records);
        last = h.last;
        if (!slow_reader && taken.size() % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
        queue.free_written();
    }
    reading.join();
    return taken;
}

TEST(HandoverQueue, PassesEveryStretchOnceInOrder) {
    for (int count : {1, 2, int{HandoverQueue::kWakeAfter} - 1, int{HandoverQueue::kSlots} + 1, 300})
        for (bool slow_reader : {false, true}) {
            std::vector<std::string> expected;
            for (int i = 0; i < count; ++i) expected.push_back(std::to_string(i));
            EXPECT_EQ(pass_through(count, slow_reader), expected) << count << " stretches, slow reader " << slow_reader;
        }
}

// A reading side that waits for its input (a pipe) after a stretch: the
// writing side takes that stretch meanwhile, not only once more follow.
TEST(HandoverQueue, AStretchReachesTheWriterWhileTheReaderWaits) {
    HandoverQueue queue;
    std::atomic<int> taken = 0;
    std::thread reading([&] {
        queue.slot_to_fill();
        queue.pass_on(false);
        for (int waited = 0; taken == 0 && waited < 10000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(taken, 1) << "the writing side never took the stretch passed on";
        queue.slot_to_fill()->last = true;
        queue.pass_on(true);
    });
    for (bool last = false; !last;) {
        last = queue.next_filled().last;
        ++taken;
        queue.free_written();
    }
    reading.join();
    EXPECT_EQ(taken, 2);
}

TEST(HandoverQueue, StopFreesAReaderWaitingOnAFullQueue) {
    HandoverQueue queue;
    std::atomic<int> filled = 0;
    std::thread reading([&] {
        while (TestHandover* h = queue.slot_to_fill()) {
            h->last = false;
            queue.pass_on(false);
            ++filled;
        }
    });
    queue.next_filled();  // the writing side takes one slot and stops
    for (int waited = 0; filled < int{HandoverQueue::kSlots} && waited < 10000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(5));  // the reading side now waits for a free slot
    queue.stop();
    reading.join();
    EXPECT_EQ(filled, int{HandoverQueue::kSlots});
}

}  // namespace
}  // namespace dorvane::testing
