// Shortest float text: the bytes of std::to_chars(float) on hand-picked
// edges, on every float of a few whole binades and on a random sample of
// all bit patterns (bench/check_every_float checks all 2^32 of them).
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "decimal/shortest_float_text.h"

namespace dorvane::decimal {
namespace {

std::string shortest(float v) {
    std::string out;
    append_shortest_float(out, v);
    return out;
}

std::string by_to_chars(float v) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

TEST(ShortestFloatText, EdgeCases) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float v;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {98.07f, "98.07"},
        {1e-5f, "1e-05"},          // scientific is shorter
        {1.25e-4f, "0.000125"},    // as long as scientific: fixed
        {1e-4f, "1e-04"},
        {100000.0f, "1e+05"},
        {12345.0f, "12345"},
        {1.5e7f, "1.5e+07"},
        {123456792.0f, "123456792"},      // an integer written fixed: its exact digits,
        {1.2345679e10f, "12345678848"},   // not the shortest ones followed by zeros
        {16777217.0f, "16777216"},
        {1e10f, "1e+10"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {-2.5f, "-2.5"},
        {1e-45f, "1e-45"},                            // the least subnormal
        {std::bit_cast<float>(0x00000007u), "1e-44"},  // 9.8e-45: one digit is enough
        {1.1754942e-38f, "1.1754942e-38"},            // the greatest subnormal
        {1.17549435e-38f, "1.1754944e-38"},           // the least normal: a power of two
        {3.4028235e38f, "3.4028235e+38"},
        {8388608.0f, "8388608"},                      // 2^23
        {0.33333334f, "0.33333334"},
        {inf, "inf"},
        {-inf, "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
        {-std::numeric_limits<float>::quiet_NaN(), "-nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(by_to_chars(c.v), c.text) << "the table itself is off";
        EXPECT_EQ(shortest(c.v), c.text);
    }
}

// The rare turns of the conversion: a decimal on a bound of the rounding
// interval, and one next to a tie between two neighbours.
TEST(ShortestFloatText, BoundsAndTies) {
    const struct {
        uint32_t bits;
        const char* text;
    } cases[] = {
        {0x4c000009u, "33554468"},        // the upper bound, excluded (odd significand)
        {0x4c000013u, "33554508"},
        {0x00801d75u, "1.176551e-38"},    // on the width of the interval: the lower bound decides
        {0x0080009bu, "1.1755161e-38"},   // the same, one digit more
        {0x008010d2u, "1.1760977e-38"},   // the approximate nearest digit one too high
        {0x3b200000u, "0.0024414062"},    // an exact tie: to even
        {0x3ac00000u, "0.0014648438"},    // an exact tie, already even
        {0x3b600000u, "0.0034179688"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const float v = std::bit_cast<float>(c.bits);
        EXPECT_EQ(by_to_chars(v), c.text) << "the table itself is off";
        EXPECT_EQ(shortest(v), c.text);
        EXPECT_EQ(shortest(-v), std::string("-") + c.text);
    }
}

TEST(ShortestFloatText, AgreesWithToChars) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
    constexpr uint32_t kRandom = 300000;  // the sanitizer build: a sample
    constexpr uint32_t kBinadeStep = 97;
#else
    constexpr uint32_t kRandom = 3000000;
    constexpr uint32_t kBinadeStep = 1;
#endif
    int mismatches = 0;
    char text[kShortestFloatRoom];
    auto check = [&](uint32_t bits) {
        const float v = std::bit_cast<float>(bits);
        const std::string expected = by_to_chars(v);
        if (mismatches < 20 && std::string(text, write_shortest_float(text, v)) != expected) {
            ++mismatches;
            ADD_FAILURE() << "bits " << std::hex << bits << ": \"" << shortest(v) << "\", to_chars \"" << expected << '"';
        }
    };
    // Whole binades: the subnormals' lowest, [1, 2), the one holding 1e10,
    // and a random sample of everything.
    for (uint32_t bits = 0; bits < 0x00800000u; bits += kBinadeStep) check(bits);
    for (uint32_t bits = 0x3f800000u; bits < 0x40000000u; bits += kBinadeStep) check(bits);
    for (uint32_t bits = 0x50000000u; bits < 0x50800000u; bits += kBinadeStep) check(bits);
    std::mt19937 rng(20261212);
    for (uint32_t i = 0; i < kRandom; ++i) check(static_cast<uint32_t>(rng()));
}

}  // namespace
}  // namespace dorvane::decimal
