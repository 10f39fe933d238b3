#include "export/number_text.h"

#include <cmath>

#include "decimal/shortest_float_text.h"

namespace dorvane {

bool exportable(float v) { return std::isfinite(v); }

void append_number(std::string& out, float v) {
    if (!exportable(v)) return;
    decimal::append_shortest_float(out, v);
}

std::string number_text(float v) {
    std::string out;
    append_number(out, v);
    return out;
}

}  // namespace dorvane
