#include "export/reading_texts.h"

#include "export/csv_export.h"
#include "readings/reading_index.h"

namespace dorvane {

void ReadingTexts::make(const TestView& t) {
    const std::span<const ReadingColumn> columns = reading_columns();
    columns_ = columns.size();
    rows_ = reading_rows(t.sp.NREAD);
    text_.clear();
    ends_.resize(static_cast<size_t>(rows_) * columns_);
    json_ready_ = true;
    uint32_t* end = ends_.data();
    for (int i = 1; i <= rows_; ++i) {
        for (const ReadingColumn& c : columns) {
            if (append_reading_csv_value(text_, c, t, i)) json_ready_ = false;
            *end++ = static_cast<uint32_t>(text_.size() - 1);
        }
    }
    text_.room(kReadable);  // the last value's text is read as far as any other
}

std::string_view ReadingTexts::csv_row(int i) const {
    const size_t first = static_cast<size_t>(i - 1) * columns_;
    const size_t from = start(first);
    const size_t to = columns_ == 0 ? from : ends_[first + columns_ - 1] + 1;
    return text_.view().substr(from, to - from);
}

}  // namespace dorvane
