#include "explain/field_names.h"

#include <array>
#include <vector>

#include "quantities/quantities.h"
#include "readings/readings_intake.h"

namespace dorvane {

std::string_view input_field_name(const InputFields& f, const Real* p) {
    const Quantity* q = input_field_at(f, p);
    return q ? q->label : "";
}

std::string_view reading_field_name(bool list_directed, bool short_layout, int k) {
    const ReadingRecord record = list_directed  ? ReadingRecord::FreeFormat
                                 : short_layout ? ReadingRecord::Short
                                                : ReadingRecord::Standard;
    // Every test names the fields of its readings anew: the labels of each
    // kind of reading record are looked up once.
    static const std::array<std::vector<std::string_view>, 4> labels = [] {
        std::array<std::vector<std::string_view>, 4> by_record;
        for (ReadingRecord r : {ReadingRecord::Short, ReadingRecord::Standard, ReadingRecord::Extended,
                                ReadingRecord::FreeFormat})
            for (ReadingField f : reading_fields(r)) by_record[static_cast<size_t>(r)].push_back(label_of(f));
        return by_record;
    }();
    const std::vector<std::string_view>& names = labels[static_cast<size_t>(record)];
    if (k < 0 || static_cast<size_t>(k) >= names.size()) return "";
    return names[static_cast<size_t>(k)];
}

}  // namespace dorvane
