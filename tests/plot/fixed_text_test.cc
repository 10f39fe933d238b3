// The numbers of the charts and the page: the bytes of "%.*f", except
// that a value rounding to zero never shows a minus sign.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "plot/fixed_text.h"

namespace dorvane::plot {
namespace {

TEST(FixedText, NeverMinusZeroOtherwiseAsPrintf) {
    const struct {
        double v;
        int decimals;
        const char* text;
    } cases[] = {
        {-0.0, 2, "0.00"},       {-0.004, 2, "0.00"},   {-0.005, 2, "-0.01"}, {-0.4, 0, "0"},
        {-1e-300, 100, "0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"},
        {0.125, 2, "0.12"},      {-12.345, 1, "-12.3"}, {-INFINITY, 2, "-inf"}, {1e5, 2, "100000.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(fixed_text(c.v, c.decimals), c.text) << c.v << " " << c.decimals;

    // Pixel coordinates and stresses of every size, against the C library.
    std::mt19937_64 random(18);
    std::uniform_real_distribution<double> exponent(-6, 6), unit(-1, 1);
    for (int i = 0; i < 20000; ++i) {
        const double v = unit(random) * std::pow(10.0, exponent(random));
        const int decimals = i % 5;
        char expected[128];
        std::snprintf(expected, sizeof expected, "%.*f", decimals, v);
        const std::string minus_zero = std::string(expected).find_first_not_of("-0.") == std::string::npos
                                           ? std::string(expected + (expected[0] == '-'))
                                           : std::string(expected);
        ASSERT_EQ(fixed_text(v, decimals), minus_zero) << v << " " << decimals;
    }
}

}  // namespace
}  // namespace dorvane::plot
