// Numbers as AGS4 writes them: a fixed count of decimal places (TYPE 2DP)
// or of significant figures (TYPE 2SF), rounded half away from zero on the
// exact decimal value of the number given. A float or double is taken at
// its exact binary value (1.005f is 1.00499999523..., so 2DP gives
// "1.00"); a number read as decimal text (a depth in the sample register)
// is taken at its decimal value ("1.005" gives "1.01").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dorvane::ags {

// A finite number held exactly: (-1)^negative x digits x 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits = "0";  // decimal digits, no leading zeros (zero: "0")
    int exponent = 0;

    // The exact value of a finite double (a float converts to it exactly).
    static Decimal exact(double v);
    // Decimal text: an optional sign, digits with an optional point, an
    // optional exponent ("-1.50", ".5", "2e-3"); nothing else.
    static std::optional<Decimal> parse(std::string_view text);
};

// v with `places` decimals (0: no point): 2.5 -> "3", -0.001 -> "0.00".
std::string fixed_places(const Decimal& v, int places);

// v with `figures` significant figures: 0.000123 -> "0.00012",
// 12345 -> "12000", 0.0996 -> "0.10"; zero is "0".
std::string significant_figures(const Decimal& v, int figures);

}  // namespace dorvane::ags
