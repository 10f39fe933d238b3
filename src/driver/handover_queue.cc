#include "driver/handover_queue.h"

namespace dorvane {

// A slot belongs to one side at a time: the counters, changed under the
// lock, say which; what a slot holds is read and written without it.

TestHandover* HandoverQueue::slot_to_fill() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopped_ || filled_ - written_ < kSlots; });
    if (stopped_) return nullptr;
    TestHandover& h = slots_[filled_ % kSlots];
    lock.unlock();
    h.clear();
    return &h;
}

void HandoverQueue::pass_on() {
    {
        std::lock_guard lock(mutex_);
        ++filled_;
    }
    changed_.notify_all();
}

TestHandover& HandoverQueue::next_filled() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return written_ < filled_; });
    return slots_[written_ % kSlots];
}

void HandoverQueue::free_written() {
    {
        std::lock_guard lock(mutex_);
        ++written_;
    }
    changed_.notify_all();
}

void HandoverQueue::stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    changed_.notify_all();
}

}  // namespace dorvane
