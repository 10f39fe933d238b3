#include "records/input_unit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "records/f_editing.h"
#include "records/layout_walk.h"
#include "records/run_error.h"

namespace dorvane {

namespace {

// Thrown inside a READ when the end of the file is met.
struct EndOfFile {};

}  // namespace

InputUnit::InputUnit(int unit, std::string path, std::string content)
    : unit_(unit), path_(std::move(path)), content_(std::move(content)) {}

void InputUnit::fail(int number) const { throw RunError{number, unit_, path_}; }

InputUnit::InputUnit(int unit, std::string path, std::FILE* file)
    : unit_(unit), path_(std::move(path)), file_(file) {}

// The next line, without its LF, cut to its first kKeptColumns bytes; false
// at the end of the data. line_cut_ tells whether bytes were left out.
bool InputUnit::next_line(std::string_view& line) {
    if (!file_) {
        if (pos_ >= content_.size()) return false;
        size_t end = content_.find('\n', pos_);
        if (end == std::string::npos) end = content_.size();
        line_cut_ = end - pos_ > kKeptColumns;
        line = std::string_view(content_).substr(pos_, std::min(end - pos_, kKeptColumns));
        pos_ = end + 1;
        return true;
    }
    // The usual case: the line lies within the block read last.
    if (block_pos_ < block_.size()) {
        const char* const start = block_.data() + block_pos_;
        if (const void* end = std::memchr(start, '\n', block_.size() - block_pos_)) {
            const size_t n = static_cast<size_t>(static_cast<const char*>(end) - start);
            line_cut_ = n > kKeptColumns;
            line = std::string_view(start, std::min(n, kKeptColumns));
            block_pos_ += n + 1;
            return true;
        }
    }
    // A line that crosses a block boundary keeps its first kKeptColumns
    // bytes in long_line_; the rest is only looked through for the line end.
    long_line_.clear();
    line_cut_ = false;
    bool partial = false;
    for (;;) {
        if (block_pos_ >= block_.size()) {
            block_.resize(kBlock);
            size_t n = std::fread(block_.data(), 1, block_.size(), file_);
            if (std::ferror(file_)) fail(24);
            block_.resize(n);
            block_pos_ = 0;
            if (n == 0) {
                if (!partial) return false;
                line = long_line_;
                return true;
            }
        }
        const size_t end = block_.find('\n', block_pos_);
        const size_t stop = end == std::string::npos ? block_.size() : end;
        const std::string_view piece = std::string_view(block_).substr(block_pos_, stop - block_pos_);
        if (!partial && end != std::string::npos) {
            // The usual case: the line lies within one block.
            line_cut_ = piece.size() > kKeptColumns;
            line = piece.substr(0, kKeptColumns);
            block_pos_ = end + 1;
            return true;
        }
        const size_t room = kKeptColumns - long_line_.size();
        if (piece.size() > room) line_cut_ = true;
        long_line_.append(piece.substr(0, room));
        if (end != std::string::npos) {
            block_pos_ = end + 1;
            line = long_line_;
            return true;
        }
        block_pos_ = block_.size();
        partial = true;
    }
}

// The next record: a line without its LF and without a CR at its end. A lone
// control-Z is the end of the file, and so is everything after it.
bool InputUnit::next_record(std::string_view& record) {
    if (ended_ || !next_line(record)) {
        ended_ = true;
        return false;
    }
    // A CR just before the LF is not part of the record (a cut line has none).
    if (!line_cut_ && !record.empty() && record.back() == '\r') record.remove_suffix(1);
    if (record == "\x1a") {
        ended_ = true;
        return false;
    }
    ++line_;
    return true;
}

// The fields a READ took from its current record, kept only when observed.
template <bool Observed>
struct SeenFields {
    void add(const FieldSeen&) {}
};
template <>
struct SeenFields<true> {
    // The unit's, kept from READ to READ and grown to the items of the READ
    // before it starts: a field takes an item, so a record has no more.
    std::vector<FieldSeen>& buffer;
    size_t count = 0;                // the fields of the current record in it
    int record_in_read = 0;
    bool all_plain = true;           // every number of the record read the plain way
    void add(const FieldSeen& f) { buffer[count++] = f; }
    std::span<const FieldSeen> fields() const { return {buffer.data(), count}; }
};

template <bool Observed>
SeenFields<Observed> make_seen(std::vector<FieldSeen>& buffer) {
    if constexpr (Observed) return SeenFields<true>{buffer};
    else return SeenFields<false>{};
}

template <bool Observed>
struct InputUnit::Reader {
    InputUnit& unit;
    std::span<const InItem> items;
    std::string_view record;
    size_t pos = 0;
    SeenFields<Observed> seen;
    uint64_t shape = 0;                // of the record, when its layout has plans
    const Layout* laid_out = nullptr;  // the layout, when the plan read every field

    void start() {
        if (!unit.next_record(record)) throw EndOfFile{};
        pos = 0;
    }
    // Tells the observer of the record just taken (or failed on: error).
    void record_done(int error = 0) {
        if constexpr (Observed) {
            const void* first = items.empty() ? nullptr
                                : items[0].real ? static_cast<const void*>(items[0].real)
                                                : static_cast<const void*>(items[0].text);
            unit.observer_(RecordSeen{unit.line_, record, seen.record_in_read, first, static_cast<int>(items.size()),
                                      false, seen.fields(), seen.all_plain, error, shape, laid_out});
            seen.count = 0;
            seen.all_plain = true;
            ++seen.record_in_read;
        }
    }
    void on_record_end() {
        record_done();
        start();
    }
    void on_skip(int n) { pos += static_cast<size_t>(n); }
    void on_literal(const std::string&) {}
    // The usual numeric field inline, read whole at once; everything else
    // (A fields, and a field the plain reading refuses, which may hold a
    // comma) out of line.
    [[gnu::always_inline]] void on_data(const LayoutNode& node, int index) {
        const InItem& item = items[static_cast<size_t>(index)];
        if (node.kind != LayoutNode::Kind::A) {
            const size_t width = static_cast<size_t>(node.width);
            float value = 0.0f;
            if (read_plain_f_input(field_at(width), node.decimals, value)) {
                if constexpr (Observed)
                    seen.add({index, static_cast<int>(pos), static_cast<int>(width), false, item.real});
                pos += width;
                if (item.real) *item.real = Real(value);
                return;
            }
        }
        on_other_data(node, index);
    }
    // A reading record (one item per F field of a layout kept for the run)
    // read by the plan of its shape, when every field has one. Returns the
    // fields taken: all or none.
    size_t read_planned(const Layout& layout) {
        if (!PaddedRecord::fits(record)) return 0;
        const PaddedRecord padded(record);
        const RecordPlan& plan = unit.plans_.plan_of(layout, padded);
        shape = plan.id;
        if (!plan.usable) return 0;
        const LayoutNode* const steps = layout.steps.data();
        const size_t n = items.size();
        int column = static_cast<int>(pos);  // a local: the stores below cannot change it
        for (size_t k = 0; k < n; ++k) {
            const float value = plan.fields[k].read(padded.text);
            const InItem& item = items[k];
            const int width = steps[k].width;
            if constexpr (Observed)
                seen.buffer[seen.count + k] = {static_cast<int>(k), column, width, false, item.real};
            column += width;
            if (item.real) *item.real = Real(value);
        }
        if constexpr (Observed) seen.count += n;
        pos = static_cast<size_t>(column);
        laid_out = &layout;
        return n;
    }
    // The usual A field inline: into an item no longer than the field, its
    // rightmost characters (blanks beyond the end of the record); everything
    // else out of line.
    [[gnu::always_inline]] void on_text(const LayoutNode& node, int index) {
        const InItem& item = items[static_cast<size_t>(index)];
        const size_t width = static_cast<size_t>(node.width);
        const size_t n = static_cast<size_t>(item.length);
        if (!item.text || n > width) return on_other_data(node, index);
        if constexpr (Observed) seen.add({index, static_cast<int>(pos), static_cast<int>(width), true, nullptr});
        const size_t from = pos + (width - n);
        const size_t have = from < record.size() ? std::min(n, record.size() - from) : 0;
        for (size_t k = 0; k < have; ++k) item.text[k] = record[from + k];  // a few characters: no call
        for (size_t k = have; k < n; ++k) item.text[k] = ' ';
        pos += width;
    }
    // The field: w characters, blanks beyond the end of the record.
    std::string_view field_at(size_t width) const {
        return pos < record.size() ? record.substr(pos, width) : std::string_view();
    }
    [[gnu::noinline]] void on_other_data(const LayoutNode& node, int index) {
        const InItem& item = items[static_cast<size_t>(index)];
        size_t width = static_cast<size_t>(node.kind == LayoutNode::Kind::A && node.width == 0 ? item.length
                                                                                                 : node.width);
        std::string_view field = field_at(width);
        if (node.kind == LayoutNode::Kind::A) {
            if constexpr (Observed)
                seen.add({index, static_cast<int>(pos), static_cast<int>(width), true, nullptr});
            pos += width;
            if (!item.text) return;  // an A field for a real item: skipped
            // Aw into an item of length n: the rightmost n of w, or w padded
            // (blanks beyond the end of the record).
            size_t n = static_cast<size_t>(item.length);
            auto at = [&](size_t k) { return k < field.size() ? field[k] : ' '; };
            if (width >= n) {
                for (size_t k = 0; k < n; ++k) item.text[k] = at(width - n + k);
            } else {
                for (size_t k = 0; k < width; ++k) item.text[k] = at(k);
                std::memset(item.text + width, ' ', n - width);
            }
            return;
        }
        float value = 0.0f;
        const size_t first = pos;
        // A comma ends a numeric field early; the next field starts after it.
        size_t comma = field.find(',');
        if (comma != std::string_view::npos) {
            field = field.substr(0, comma);
            pos += comma + 1;
        } else {
            pos += width;
        }
        if constexpr (Observed) {
            seen.add({index, static_cast<int>(first), static_cast<int>(pos - first), false, item.real});
            seen.all_plain = false;
        }
        if (!edit_f_input(field, node.decimals, value)) {
            record_done(64);
            unit.fail(64);
        }
        if (item.real) *item.real = Real(value);  // a numeric field for a text item: checked, not stored
    }
};

template <bool Observed>
bool InputUnit::read_items(const Layout& layout, std::span<const InItem> items) {
    if constexpr (Observed)
        if (seen_.size() < items.size()) seen_.resize(std::max<size_t>(32, items.size()));
    Reader<Observed> reader{*this, items, {}, 0, make_seen<Observed>(seen_), 0, nullptr};
    try {
        reader.start();
        if (layout.only_f_steps && items.size() == layout.steps.size()) {
            // The reading records: one item per F field of one record, the
            // walk's order without its turns (no slash, no reversion).
            const LayoutNode* const steps = layout.steps.data();
            size_t k = layout.lasting ? reader.read_planned(layout) : 0;
            for (; k < items.size(); ++k) reader.on_data(steps[k], static_cast<int>(k));
        } else if (layout.only_a_steps && items.size() == layout.steps.size()) {
            // The title lines: one item per A field of one record.
            const LayoutNode* const steps = layout.steps.data();
            for (size_t k = 0; k < items.size(); ++k) reader.on_text(steps[k], static_cast<int>(k));
        } else {
            LayoutWalk<Reader<Observed>> walk(layout, static_cast<int>(items.size()), reader);
            walk.run();
        }
    } catch (const EndOfFile&) {
        return false;
    }
    reader.record_done();
    return true;
}

void InputUnit::read(const Layout& layout, std::span<const InItem> items) {
    if (!(observer_ ? read_items<true>(layout, items) : read_items<false>(layout, items))) fail(24);
}

bool InputUnit::read_or_end(const Layout& layout, std::span<const InItem> items) {
    return observer_ ? read_items<true>(layout, items) : read_items<false>(layout, items);
}

}  // namespace dorvane
