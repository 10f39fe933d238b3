#include "ags/group_source.h"

#include "ags/ags_file.h"

namespace dorvane::ags {

void GroupUse::add(const Row& row) {
    const auto& headings = row.definition().headings;
    for (size_t i = 0; i < headings.size(); ++i) {
        const std::string& value = row.field(i);
        if (value.empty()) continue;
        given[i] = true;
        const std::string_view type = headings[i].type;
        if (type == "PU") units.insert(value);
        if (type == "PT") types.insert(value);
        if (type != "PA") continue;
        for (size_t start = 0;;) {
            const size_t plus = value.find('+', start);
            abbreviations.emplace(headings[i].name, value.substr(start, plus - start));
            if (plus == std::string::npos) break;
            start = plus + 1;
        }
    }
}

}  // namespace dorvane::ags
