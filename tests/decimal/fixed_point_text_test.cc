// Fixed-point text: the bytes of snprintf("%.*f"), on hand-picked edges and
// on millions of random values of every kind.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "decimal/fixed_point_text.h"

namespace dorvane::decimal {
namespace {

std::string fixed(double v, int decimals) {
    std::string out;
    append_fixed_point(out, v, decimals);
    return out;
}

std::string by_snprintf(double v, int decimals) {
    char text[fixed_point_room(100)];
    return std::string(text, static_cast<size_t>(std::snprintf(text, sizeof text, "%.*f", decimals, v)));
}

TEST(FixedPointText, EdgeCases) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double v;
        int decimals;
        const char* text;
    } cases[] = {
        {0.125, 2, "0.12"},  // a tie on the exact value: to even
        {0.375, 2, "0.38"},
        {0.135, 2, "0.14"},  // 0.13500000000000000888...: above the tie
        {2.5, 0, "2"},
        {3.5, 0, "4"},
        {-0.001, 2, "-0.00"},  // rounds to zero, keeps the sign
        {-0.0, 1, "-0.0"},
        {0.0, 0, "0"},
        {9.995, 2, "9.99"},  // 9.99499999999999921840...
        {99.5, 0, "100"},    // a carry into a new digit
        {0.5, 0, "0"},
        {1.5, 3, "1.500"},
        {123456.789, 11, "123456.78900000000"},
        {4.9e-324, 11, "0.00000000000"},
        {9007199254740991.0, 2, "9007199254740991.00"},  // 2^53 - 1, the last value of the fast path
        {9007199254740992.0, 2, "9007199254740992.00"},
        {1e300, 1, nullptr},  // from here on: the same as snprintf
        {-1.7976931348623157e308, 0, nullptr},
        {0.1, 30, nullptr},
        {inf, 2, "inf"},
        {-inf, 0, "-inf"},
        {std::numeric_limits<double>::quiet_NaN(), 3, "nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.v) + " with " + std::to_string(c.decimals));
        const std::string expected = c.text ? c.text : by_snprintf(c.v, c.decimals);
        EXPECT_EQ(by_snprintf(c.v, c.decimals), expected) << "the table itself is off";
        EXPECT_EQ(fixed(c.v, c.decimals), expected);
    }
}

// Values of every kind: any bit pattern, chart coordinates, exact ties
// (an odd integer over a power of two), numbers with few digits, tiny and
// huge magnitudes; decimals 0 to 12 (past 11: the general way).
TEST(FixedPointText, RandomValuesAgreeWithSnprintf) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
    constexpr int kCases = 200000;  // the sanitizer build: a sample
#else
    constexpr int kCases = 2000000;
#endif
    std::mt19937_64 rng(20261212);
    int mismatches = 0;
    char text[fixed_point_room(12)];
    for (int i = 0; i < kCases && mismatches < 20; ++i) {
        const uint64_t r = rng();
        const int decimals = static_cast<int>((r >> 8) % 13);
        const double sign = (r >> 7) & 1 ? -1.0 : 1.0;
        double v = 0;
        switch (i % 8) {
            case 0: v = std::bit_cast<double>(rng()); break;
            case 1:
            case 6: v = sign * std::uniform_real_distribution<double>(0, 2000)(rng); break;
            case 2: v = sign * std::ldexp(static_cast<double>((rng() >> 12) | 1), -static_cast<int>(r % 64)); break;
            case 3: v = static_cast<double>(static_cast<int64_t>(rng() % 2000001) - 1000000) / std::pow(10.0, r % 9); break;
            case 4: v = sign * std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(r % 400) - 200); break;
            default: v = sign * std::ldexp(1.0, static_cast<int>(r % 120) - 60) * (1.0 + static_cast<double>(r % 7) / 8); break;
        }
        const std::string expected = by_snprintf(v, decimals);
        char* end = write_fixed_point(text, v, decimals);
        if (std::string(text, static_cast<size_t>(end - text)) != expected) {
            ++mismatches;
            char what[64];
            std::snprintf(what, sizeof what, "%a with %d decimals", v, decimals);
            ADD_FAILURE() << what << ": \"" << std::string(text, static_cast<size_t>(end - text)) << "\", snprintf \"" << expected << "\"";
        }
        // The quicker way of two decimals, within its range.
        if (std::abs(v) < 0x1p19) {
            const std::string two = by_snprintf(v, 2);
            end = write_two_decimals(text, v);
            if (std::string(text, static_cast<size_t>(end - text)) != two) {
                ++mismatches;
                char what[64];
                std::snprintf(what, sizeof what, "%a", v);
                ADD_FAILURE() << what << ": \"" << std::string(text, static_cast<size_t>(end - text)) << "\", snprintf \"" << two << "\"";
            }
        }
    }
}

// Two decimals at the edges of the quicker way's range and of its rounding.
TEST(FixedPointText, TwoDecimalsAtTheEdges) {
    for (double v : {0.0, -0.0, 0.005, 0.015, 0.125, 0.135, -0.001, -0.005, 5e-324, -5e-324, 99999.995, -100000.0,
                     0x1p19 - 0x1p-33, -(0x1p19 - 0x1p-33), 268.605, 1e-3, 0.994999999999999995559107901}) {
        char text[32];
        EXPECT_EQ(std::string(text, write_two_decimals(text, v)), by_snprintf(v, 2)) << v;
    }
}

}  // namespace
}  // namespace dorvane::decimal
