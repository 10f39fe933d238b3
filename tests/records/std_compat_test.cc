// The fallbacks of std_compat.h (the web build's to_chars and from_chars of
// floating-point values) against the standard library of this build, which
// has them: the same bytes, the same ends and errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "records/std_compat.h"

namespace dorvane {
namespace {

std::string standard_text(float v) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

std::string fallback_text(float v) {
    char text[64];
    return std::string(text, fallback::to_chars(text, text + sizeof text, v).ptr);
}

// The hard floats (powers of two, whose interval is lopsided, and their
// neighbours; powers of ten; integers about 2^24), then random bit patterns
// over the whole range and decimals of the exports' size.
TEST(StdCompat, ShortestFloatTextIsTheStandardOne) {
    std::vector<float> values = {0.0f, -0.0f, INFINITY, -INFINITY, NAN, -NAN, 2097152.25f, 1.2345679e10f};
    for (int e = -149; e <= 127; ++e)
        for (float v : {std::ldexp(1.0f, e), std::nextafter(std::ldexp(1.0f, e), 0.0f),
                        std::nextafter(std::ldexp(1.0f, e), INFINITY)})
            values.push_back(v);
    for (float p = 1e-45f; p < 1e38f; p *= 10) values.push_back(p);
    for (int i = (1 << 24) - 100; i < (1 << 24) + 100; ++i) values.push_back(static_cast<float>(i));
    std::mt19937 rnd(20261212);
    for (int i = 0; i < 200000; ++i) values.push_back(bit_cast<float>(static_cast<uint32_t>(rnd())));
    for (int i = 0; i < 100000; ++i) values.push_back(static_cast<float>((static_cast<int>(rnd() % 2000000) - 1000000) / 1000.0));
    int differ = 0;
    for (float v : values) {
        const std::string text = fallback_text(v);
        if (text == standard_text(v)) continue;
        ADD_FAILURE() << "bits " << std::hex << bit_cast<uint32_t>(v) << ": " << text << ", not " << standard_text(v);
        if (++differ == 10) break;
    }
}

TEST(StdCompat, ShortestFloatTextTooLongForTheBuffer) {
    char text[5];
    const auto r = fallback::to_chars(text, text + sizeof text, 0.123456f);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, text + sizeof text);
}

TEST(StdCompat, FixedDoubleTextIsTheStandardOne) {
    std::mt19937_64 rnd(7);
    std::vector<double> values = {0.0, -0.0, 0.5, 1e300, 5e-324, -2.5e-7, 123456.789};
    for (int i = 0; i < 2000; ++i) values.push_back(bit_cast<double>(rnd()));
    std::string a(1500, '\0'), b(1500, '\0');
    for (double v : values) {
        if (!std::isfinite(v)) continue;
        for (int precision : {0, 3, 1074}) {
            const auto ra = fallback::to_chars(a.data(), a.data() + a.size(), v, std::chars_format::fixed, precision);
            const auto rb = std::to_chars(b.data(), b.data() + b.size(), v, std::chars_format::fixed, precision);
            ASSERT_EQ(std::string(a.data(), ra.ptr), std::string(b.data(), rb.ptr)) << v << " " << precision;
        }
    }
}

TEST(StdCompat, ReadingFloatsIsTheStandardOne) {
    const char* texts[] = {"1e-50", "7e-46", "1e-45", "1.4e-45", "1e-40", "3.4028235e38", "3.4028236e38", "1e39",
                           "inf", "-Infinity", "INFin", "nan", "-nan", "nan(x_1)", "nan(", "NaN()", "+1", " 1", "",
                           "1e", "1e+", "1e+x", ".5", "5.", ".", "-", "-.5", "0x1p3", "1E5", "00012", "-0",
                           "2097152.25", "16777217", "0.1", "98.07", "123456789012345678901234567890", "1,5"};
    for (const char* t : texts) {
        float a = 7.0f, b = 7.0f;
        const char* end = t + std::strlen(t);
        const auto ra = fallback::from_chars(t, end, a);
        const auto rb = std::from_chars(t, end, b);
        EXPECT_EQ(ra.ptr, rb.ptr) << t;
        EXPECT_EQ(ra.ec, rb.ec) << t;
        EXPECT_EQ(bit_cast<uint32_t>(a), bit_cast<uint32_t>(b)) << t;
    }
}

}  // namespace
}  // namespace dorvane
