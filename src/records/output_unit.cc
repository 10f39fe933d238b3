#include "records/output_unit.h"

#include "records/run_error.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "records/f_editing.h"
#include "records/layout_walk.h"

namespace dorvane {

OutputUnit::OutputUnit(int unit, std::string path, std::FILE* f)
    : unit_(unit), path_(std::move(path)), file_(f), block_(new char[kBlock]) {}

OutputUnit::OutputUnit(std::string* memory, int unit) : unit_(unit), memory_(memory) {}

// Records still buffered go out; a failure here can no longer be reported
// (the run reports it through an explicit flush before the unit goes).
OutputUnit::~OutputUnit() {
    try {
        flush();
    } catch (const RunError&) {
    }
}

// Forms the records of one WRITE. A record is built in a fixed buffer,
// where each field is edited in place (no allocation, no string operation
// per field), and goes to the output whole, with its CR LF. A record longer
// than the buffer goes out in pieces.
struct OutputUnit::Writer {
    Writer(OutputUnit& u, std::span<const OutItem> i) : unit(u), items(i) {}

    OutputUnit& unit;
    std::span<const OutItem> items;

    static constexpr size_t kLine = 512;  // wider than any report record
    char small_line[kLine];
    char* line = small_line;
    size_t capacity = kLine;
    std::string wide_line;    // the buffer once a piece wider than kLine comes
    size_t length = 0;        // characters of the record in line
    int pending_blanks = 0;   // positions passed over by nX, not yet written

    void on_record_end() { end_record(); }
    void on_skip(int n) { pending_blanks += n; }
    void on_literal(const std::string& text) {
        place();
        std::memcpy(extend(text.size()), text.data(), text.size());
    }
    void on_data(const LayoutNode& node, int index) {
        place();
        const OutItem& item = items[static_cast<size_t>(index)];
        switch (node.kind) {
            case LayoutNode::Kind::F: {
                edit_f_output(extend(static_cast<size_t>(node.width)), item.real(), node.width, node.decimals);
                break;
            }
            case LayoutNode::Kind::I:
                edit_i_output(extend(static_cast<size_t>(node.width)), item.integer(), node.width);
                break;
            default: {  // A: the item's characters; Aw: w of them, blank-padded
                std::string_view s = item.chars();
                size_t w = node.width == 0 ? s.size() : static_cast<size_t>(node.width);
                size_t n = std::min(w, s.size());
                char* p = extend(w);
                if (n != 0) std::memcpy(p, s.data(), n);
                std::memset(p + n, ' ', w - n);
                break;
            }
        }
    }

    // Positions passed over by nX count once a later character is written.
    void place() {
        if (pending_blanks == 0) return;
        std::memset(extend(static_cast<size_t>(pending_blanks)), ' ', static_cast<size_t>(pending_blanks));
        pending_blanks = 0;
    }
    // Room for n more characters of the record, written by the caller at
    // once. What the buffer holds goes out first when n does not fit.
    char* extend(size_t n) {
        if (length + n > capacity) return extend_full(n);
        char* p = line + length;
        length += n;
        return p;
    }
    [[gnu::noinline]] char* extend_full(size_t n) {
        spill();
        if (n > capacity) {  // a piece wider than the buffer: a wider buffer
            wide_line.resize(n);
            line = wide_line.data();
            capacity = n;
        }
        return extend(n);
    }
    void spill() {
        unit.append(line, length);
        length = 0;
    }
    void end_record() {
        std::memcpy(extend(2), "\r\n", 2);
        spill();
        pending_blanks = 0;
    }
};

void OutputUnit::write(const Layout& layout, std::span<const OutItem> items) {
    if (layout.fixed && items.size() == layout.fixed->fields.size()) return write_fixed(*layout.fixed, items);
    Writer writer(*this, items);
    LayoutWalk<Writer> walk(layout, static_cast<int>(items.size()), writer);
    walk.run();
    writer.end_record();
}

void OutputUnit::write_reals_as_items(const Layout& layout, std::span<const float> values) {
    std::vector<OutItem> items(values.begin(), values.end());
    write(layout, items);
}

// The fields lie side by side, so the text after the last one is all the
// record has besides them.
void OutputUnit::write_f_row(const FixedRecord& record, const float* values) {
    const size_t length = record.text.size();
    const size_t tail = static_cast<size_t>(record.f_fields.back().end);
    // Where the whole record fits in the block it is edited where it goes,
    // the bytes the editing may write over before it kept and put back;
    // else in a buffer, appended after.
    const bool in_block = !memory_ && block_used_ >= kFieldSlack && length + 2 <= kBlock - block_used_;
    char buffer[kFieldSlack + Writer::kLine + 2];
    char* line = in_block ? block_.get() + block_used_ : buffer + kFieldSlack;
    char kept[kFieldSlack];
    if (in_block) std::memcpy(kept, line - kFieldSlack, kFieldSlack);
    if (length > tail) std::memcpy(line + tail, record.text.data() + tail, length - tail);
    std::memcpy(line + length, "\r\n", 2);
    edit_f_fields(line, record.f_fields.data(), values, record.f_fields.size());
    if (in_block) {
        std::memcpy(line - kFieldSlack, kept, kFieldSlack);
        block_used_ += length + 2;
    } else {
        append(line, length + 2);
    }
}

// The record's text is copied and its fields edited in place, from the last
// to the first: an F field may write over what stands before it, which is
// written after it.
void OutputUnit::write_fixed(const FixedRecord& record, std::span<const OutItem> items) {
    if (record.only_f_fields) {  // a row of F fields
        float values[Writer::kLine];  // a field takes at least one column
        for (size_t k = 0; k < items.size(); ++k) values[k] = items[k].real();
        return write_f_row(record, values);
    }
    char buffer[kFieldSlack + Writer::kLine + 2];
    char* line = buffer + kFieldSlack;
    const char* text = record.text.data();
    const size_t length = record.text.size();
    const size_t tail = record.fields.empty() ? 0 : static_cast<size_t>(record.fields.back().end);
    std::memcpy(line + tail, text + tail, length - tail);
    std::memcpy(line + length, "\r\n", 2);
    for (size_t k = record.fields.size(); k-- > 0;) {
        const FixedRecord::Field& field = record.fields[k];
        const OutItem& item = items[k];
        char* end = line + field.end;
        switch (field.kind) {
            case LayoutNode::Kind::F: {
                const float v = item.real();
                if (field.edit_f) field.edit_f(end, v, field.width);
                else edit_f_output_ending_at(end, v, field.width, field.decimals);
                break;
            }
            case LayoutNode::Kind::I:
                edit_i_output(end - field.width, item.integer(), field.width);
                break;
            default: {  // Aw: w characters of the item, blank-padded
                const size_t w = static_cast<size_t>(field.width);
                const std::string_view chars = item.chars();
                const size_t n = std::min(w, chars.size());
                if (n != 0) std::memcpy(end - w, chars.data(), n);
                std::memset(end - w + n, ' ', w - n);
                break;
            }
        }
        const int start = field.end - field.width;
        if (start > field.text_from)
            std::memcpy(line + field.text_from, text + field.text_from, static_cast<size_t>(start - field.text_from));
    }
    append(line, length + 2);
}

void OutputUnit::append_across_blocks(const char* text, size_t n) {
    while (n != 0) {
        const size_t k = std::min(n, kBlock - block_used_);
        std::memcpy(block_.get() + block_used_, text, k);
        block_used_ += k;
        text += k;
        n -= k;
        if (block_used_ == kBlock) flush();
    }
}

void OutputUnit::flush() {
    if (!file_ || block_used_ == 0) return;
    const size_t n = block_used_;
    block_used_ = 0;  // a failed block is not offered again
    write_block(n);
}

void OutputUnit::write_block(size_t n) {
    // Whatever the stream itself holds goes first, so that the order of
    // the bytes stays the order in which they were written.
    if (std::fflush(file_) != 0) throw RunError{38, unit_, path_};
    const int fd = fileno(file_);
    const char* p = block_.get();
    if (fd < 0) {  // a stream without a file descriptor: through the stream
        if (std::fwrite(p, 1, n, file_) != n || std::fflush(file_) != 0) throw RunError{38, unit_, path_};
        return;
    }
    while (n != 0) {
        const ssize_t k = ::write(fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) throw RunError{38, unit_, path_};
        p += k;
        n -= static_cast<size_t>(k);
    }
}

}  // namespace dorvane
