#include "export/text_buffer.h"

#include <algorithm>

namespace dorvane {

void TextBuffer::grow(size_t n) {
    const size_t used = size();
    const size_t capacity = static_cast<size_t>(capacity_end_ - data_.get());
    const size_t wanted = std::max({used + n, 2 * capacity, size_t{4096}});
    std::unique_ptr<char[]> grown(new char[wanted]);
    if (used != 0) std::memcpy(grown.get(), data_.get(), used);
    data_ = std::move(grown);
    end_ = data_.get() + used;
    capacity_end_ = data_.get() + wanted;
}

}  // namespace dorvane
