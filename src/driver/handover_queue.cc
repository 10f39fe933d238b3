#include "driver/handover_queue.h"

#include <chrono>

namespace dorvane {

namespace {

// How long the writing side waits for more than one slot.
constexpr std::chrono::milliseconds kWriterPatience{2};

}  // namespace

// A slot belongs to one side at a time: the counters, changed under the
// lock, say which; what a slot holds is read and written without it. A
// waiting side sleeps until the other has made kWakeAfter slots ready for
// it: the reader waits only on a full queue and the writer only on an
// empty one, so the other side always gets that far (or passes on the
// last stretch, or stops), unless its input keeps it waiting.

TestHandover* HandoverQueue::slot_to_fill() {
    std::unique_lock lock(mutex_);
    if (!stopped_ && filled_ - written_ == kSlots) {
        reader_waiting_ = true;
        reader_wakes_.wait(lock, [this] { return stopped_ || kSlots - (filled_ - written_) >= kWakeAfter; });
        reader_waiting_ = false;
    }
    if (stopped_) return nullptr;
    TestHandover& h = slots_[filled_ % kSlots];
    lock.unlock();
    h.clear();
    return &h;
}

void HandoverQueue::pass_on(bool last) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        ++filled_;
        last_passed_ = last;
        wake = writer_waiting_ && (last || filled_ - written_ >= kWakeAfter);
    }
    if (wake) writer_wakes_.notify_one();
}

TestHandover& HandoverQueue::next_filled() {
    std::unique_lock lock(mutex_);
    // The reading side may stop short of kWakeAfter for a long while (its
    // input arrives slowly through a pipe): the writing side then also
    // wakes after a short time and writes what there is.
    while (written_ == filled_) {
        writer_waiting_ = true;
        writer_wakes_.wait_for(lock, kWriterPatience,
                               [this] { return last_passed_ || filled_ - written_ >= kWakeAfter; });
        writer_waiting_ = false;
    }
    return slots_[written_ % kSlots];
}

void HandoverQueue::free_written() {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        ++written_;
        wake = reader_waiting_ && kSlots - (filled_ - written_) >= kWakeAfter;
    }
    if (wake) reader_wakes_.notify_one();
}

void HandoverQueue::stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    reader_wakes_.notify_one();
}

}  // namespace dorvane
