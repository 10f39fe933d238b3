// The text of an export as it is put together, before it goes to its file:
// a block of characters that grows and is reused from one test to the next.
// Number writers write straight into it (room, then advance_to): a
// std::string would be zero-filled or copied for each of the millions of
// values a large run exports, and a new string per test would be allocated
// and faulted in anew.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace dorvane {

class TextBuffer {
public:
    TextBuffer() = default;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    // Room for n more characters at the end; advance_to(p) then keeps what
    // was written up to p.
    char* room(size_t n) {
        if (static_cast<size_t>(capacity_end_ - end_) < n) grow(n);
        return end_;
    }
    void advance_to(char* p) { end_ = p; }

    void push_back(char c) {
        *room(1) = c;
        ++end_;
    }
    void append(std::string_view s) {
        if (s.empty()) return;  // memcpy takes no null pointer, not even for nothing
        std::memcpy(room(s.size()), s.data(), s.size());
        end_ += s.size();
    }
    TextBuffer& operator+=(std::string_view s) {
        append(s);
        return *this;
    }
    TextBuffer& operator+=(char c) {
        push_back(c);
        return *this;
    }

    char& back() { return end_[-1]; }
    bool empty() const { return end_ == data_.get(); }
    size_t size() const { return static_cast<size_t>(end_ - data_.get()); }
    std::string_view view() const { return {data_.get(), size()}; }
    std::string str() const { return std::string(view()); }
    // Empties the text and keeps the memory.
    void clear() { end_ = data_.get(); }

private:
    void grow(size_t n);

    std::unique_ptr<char[]> data_;
    char* end_ = nullptr;
    char* capacity_end_ = nullptr;
};

}  // namespace dorvane
