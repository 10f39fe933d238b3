// The AGS4 data TYPE of a heading as far as numbers go: nDP (n decimal
// places) and nSF (n significant figures) hold numbers; every other TYPE
// (X, ID, PA, DT, ...) holds text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ags/decimal.h"

namespace dorvane::ags {

struct NumberFormat {
    enum Kind { kPlaces, kFigures } kind;
    int count;
};

// "2DP" -> 2 places, "2SF" -> 2 figures (1 to 9 figures, 0 to 9 places);
// nothing for a TYPE that holds text.
std::optional<NumberFormat> number_format(std::string_view type);

std::string number_text(const Decimal& v, NumberFormat format);

// A value that is not finite (a quantity the test did not give) is empty.
std::string number_text(double v, NumberFormat format);

}  // namespace dorvane::ags
