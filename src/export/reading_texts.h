// The texts of a test's reading values (the reading columns of readings.csv
// and of the JSON document's readings), made once for both when a run
// writes both: the number texts are most of the work of either.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "export/export_columns.h"
#include "export/text_buffer.h"

namespace dorvane {

class ReadingTexts {
public:
    // The texts of every reading of t; those of the test before are dropped
    // (the memory is kept).
    void make(const TestView& t);

    int rows() const { return rows_; }
    // Reading i's values (from 1) as readings.csv writes them, each followed
    // by its comma.
    std::string_view csv_row(int i) const;
    // The value of reading column c at reading i as the JSON document writes
    // it: a number, or null for a value that is not written. Its first
    // kReadable bytes can be read whatever its length, so that it can be
    // copied in one piece of that size.
    std::string_view json_value(int i, size_t c) const {
        const Row r = row(i);
        return r.json_value(c, r.start(c));
    }
    static constexpr size_t kReadable = 16;

    // Reading i's texts, for walking its values in order: value c ends at
    // ends[c], and the next starts after its comma.
    struct Row {
        const char* text;
        const uint32_t* ends;
        size_t first_start;

        size_t start(size_t c) const { return c == 0 ? first_start : ends[c - 1] + 1; }
        // Value c, which starts at from, as json_value gives it.
        std::string_view json_value(size_t c, size_t from) const {
            if (ends[c] == from) return {kNull, 4};
            return {text + from, ends[c] - from};
        }
    };
    Row row(int i) const {
        const size_t first = static_cast<size_t>(i - 1) * columns_;
        return {text_.view().data(), ends_.data() + first, start(first)};
    }
    // False when a reading column held a text (CSV and JSON quote those
    // differently): the JSON document then writes the values itself.
    bool json_ready() const { return json_ready_; }

private:
    // Offset of value k's text (row-major): each text follows the comma of
    // the one before.
    size_t start(size_t k) const { return k == 0 ? 0 : ends_[k - 1] + 1; }

    static constexpr char kNull[kReadable] = "null";

    TextBuffer text_;
    std::vector<uint32_t> ends_;  // end of each value's text, before its comma
    size_t columns_ = 0;
    int rows_ = 0;
    bool json_ready_ = true;
};

}  // namespace dorvane
