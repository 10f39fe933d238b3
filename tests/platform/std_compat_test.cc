// The fallbacks of std_compat.h (the web build's to_chars and from_chars of
// floating-point values) against the standard library of this build, which
// has them: the same bytes, the same ends and errors.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/std_compat.h"

namespace dorvane {
namespace {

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
