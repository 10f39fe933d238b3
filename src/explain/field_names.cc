#include "explain/field_names.h"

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
    const std::span<const ReadingField> fields = reading_fields(record);
    if (k < 0 || static_cast<size_t>(k) >= fields.size()) return "";
    return label_of(fields[static_cast<size_t>(k)]);
}

}  // namespace dorvane
