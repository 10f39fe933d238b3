// An output unit: records formed by layouts, each ended by CR LF, written to
// a file or kept in memory.
#pragma once

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "records/layout.h"
#include "records/real.h"

namespace dorvane {

// One item of a WRITE: a real (F), an integer (I) or a text (A). Small, and
// built with two stores: a WRITE of a table row builds sixteen.
struct OutItem {
    enum class Kind { Real, Int, Text };
    struct Chars {
        const char* data;
        size_t size;
    };
    Kind kind;
    union {
        float f;
        int i;
        Chars text;
    };

    OutItem(Real r) : kind(Kind::Real), f(r.v) {}
    // A value printed from an expression is rounded to single precision first.
    OutItem(double d) : kind(Kind::Real), f(static_cast<float>(d)) {}
    OutItem(int n) : kind(Kind::Int), i(n) {}
    OutItem(std::string_view t) : kind(Kind::Text), text{t.data(), t.size()} {}
    OutItem(const char* t) : OutItem(std::string_view(t)) {}
    OutItem(const std::string& t) : OutItem(std::string_view(t)) {}

    // What each kind of field takes from an item of another kind: an F
    // field an integer's value and 0 for a text, an I field 0 for anything
    // but an integer, an A field nothing but a text.
    float real() const { return kind == Kind::Real ? f : kind == Kind::Int ? static_cast<float>(i) : 0.0f; }
    int integer() const { return kind == Kind::Int ? i : 0; }
    std::string_view chars() const { return kind == Kind::Text ? std::string_view(text.data, text.size) : std::string_view(); }
};

class OutputUnit {
public:
    // Records go to the open file f (not owned; flushed by flush()).
    OutputUnit(int unit, std::string path, std::FILE* f);
    // Records go to *memory (for tests and in-memory runs).
    explicit OutputUnit(std::string* memory, int unit = 6);
    ~OutputUnit();
    OutputUnit(const OutputUnit&) = delete;
    OutputUnit& operator=(const OutputUnit&) = delete;

    // WRITE(unit, layout, items). The layout text must have static storage.
    void write(const char* layout_text, std::initializer_list<OutItem> items = {}) {
        write(layout_of(layout_text), std::span<const OutItem>(items.begin(), items.size()));
    }
    void write(const Layout& layout, std::span<const OutItem> items);
    // The same WRITE when every item is a real: a row of F fields takes the
    // values as they are, without items.
    void write_reals(const Layout& layout, std::span<const float> values) {
        if (layout.fixed && layout.fixed->only_f_fields && values.size() == layout.fixed->f_fields.size())
            return write_f_row(*layout.fixed, values.data());
        write_reals_as_items(layout, values);
    }

    // Whole records formed by another unit (one held in memory), as they are.
    void put_records(std::string_view text) { append(text.data(), text.size()); }

    // Hands buffered records to the file. A write that fails (a full disk, a
    // file-size limit) is the run-time error 38.
    void flush();

    // Records reach the file in blocks of this size, one write(2) each.
    static constexpr size_t kBlock = 1 << 16;

    int unit() const { return unit_; }

private:
    struct Writer;
    // A WRITE of a fixed record with one item per field.
    void write_fixed(const FixedRecord& record, std::span<const OutItem> items);
    // A fixed record of F fields only (only_f_fields), one value per field.
    void write_f_row(const FixedRecord& record, const float* values);
    // Any other layout: the values made items.
    void write_reals_as_items(const Layout& layout, std::span<const float> values);
    // Appends whole records (or a piece of one) to the output: to the
    // caller's string, or to the block, a full block going to the file.
    void append(const char* text, size_t n) {
        if (memory_) return static_cast<void>(memory_->append(text, n));
        if (n <= kBlock - block_used_) {
            std::memcpy(block_.get() + block_used_, text, n);
            block_used_ += n;
            return;
        }
        append_across_blocks(text, n);
    }
    void append_across_blocks(const char* text, size_t n);
    // Writes the block's first n bytes to the file with write(2).
    void write_block(size_t n);

    int unit_;
    std::string path_;
    std::FILE* file_ = nullptr;
    std::string* memory_ = nullptr;
    std::unique_ptr<char[]> block_;  // records not yet handed to the file
    size_t block_used_ = 0;
};

}  // namespace dorvane
