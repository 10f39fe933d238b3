#include "ags/data_types.h"

#include <cmath>

namespace dorvane::ags {

std::optional<NumberFormat> number_format(std::string_view type) {
    if (type.size() != 3 || type[0] < '0' || type[0] > '9') return std::nullopt;
    const int count = type[0] - '0';
    if (type.substr(1) == "DP") return NumberFormat{NumberFormat::kPlaces, count};
    if (type.substr(1) == "SF" && count > 0) return NumberFormat{NumberFormat::kFigures, count};
    return std::nullopt;
}

std::string number_text(const Decimal& v, NumberFormat format) {
    return format.kind == NumberFormat::kPlaces ? fixed_places(v, format.count)
                                                : significant_figures(v, format.count);
}

std::string number_text(double v, NumberFormat format) {
    return std::isfinite(v) ? number_text(Decimal::exact(v), format) : "";
}

}  // namespace dorvane::ags
