// The shapes of records that showed nothing, each with the names of the
// fields it was checked over: a record of such a shape over the same names
// shows nothing either. A file's records take a few dozen shapes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace dorvane {

class CleanShapeSet {
public:
    // shape: a record's shape number (never 0); names: the version of the names.
    bool contains(uint64_t shape, unsigned names) const {
        for (size_t at = slot(shape, names);; at = (at + 1) % kSlots) {
            const Entry& e = entries_[at];
            if (e.shape == 0) return false;
            if (e.shape == shape && e.names == names) return true;
        }
    }
    void insert(uint64_t shape, unsigned names) {
        if (count_ == kSlots / 2) {  // full enough: begin anew
            entries_.fill({});
            count_ = 0;
        }
        size_t at = slot(shape, names);
        for (; entries_[at].shape != 0; at = (at + 1) % kSlots)
            if (entries_[at].shape == shape && entries_[at].names == names) return;
        entries_[at] = {shape, names};
        ++count_;
    }

private:
    static constexpr size_t kSlots = 512;
    struct Entry {
        uint64_t shape = 0;
        unsigned names = 0;
    };
    static size_t slot(uint64_t shape, unsigned names) {
        return static_cast<size_t>(((shape * 0x9e3779b97f4a7c15) ^ (uint64_t{names} * 0xc2b2ae3d27d4eb4f)) >> 55);
    }
    std::array<Entry, kSlots> entries_{};
    size_t count_ = 0;
};

}  // namespace dorvane
