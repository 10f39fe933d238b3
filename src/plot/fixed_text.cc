#include "plot/fixed_text.h"

#include "decimal/fixed_point_text.h"

namespace dorvane::plot {

void append_fixed(std::string& out, double v, int decimals) {
    char text[decimal::fixed_point_room(100)];
    const char* const end = decimal::write_fixed_point(text, v, decimals);
    const char* begin = text;
    if (*begin == '-') {
        const char* c = begin + 1;
        while (c != end && (*c == '0' || *c == '.')) ++c;
        if (c == end) ++begin;  // "-0.00"
    }
    out.append(begin, end);
}

std::string fixed_text(double v, int decimals) {
    std::string s;
    append_fixed(s, v, decimals);
    return s;
}

}  // namespace dorvane::plot
