#include <gtest/gtest.h>

#include <random>
#include <string>

#include "explain/record_checks.h"

namespace dorvane {
namespace {

// The same test one character at a time.
bool same_shape_slowly(const std::string& a, const std::string& b) {
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (a[k] != b[k] && !(digit(a[k]) && digit(b[k]))) return false;
    return true;
}

TEST(RecordShape, DigitsAsideRecordsAreAlike) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"2.99          18           10.85       5", "2.99          27           11.01       5", true},
        {"2.99           9           10.69", "2.99          18           10.69", false},  // a blank became a digit
        {"   12.5", "   12,5", false},
        {"1.0E+05 ", "1.0D+05 ", false},
        {"\t0", " 0", false},
        {"", "", true},
        {"12345678901234567", "98765432109876543", true},
        {"12345678901234567", "1234567890123456", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(same_shape(c.a, c.b), c.same) << '"' << c.a << "\" \"" << c.b << '"';
        EXPECT_EQ(same_shape(c.b, c.a), c.same) << '"' << c.b << "\" \"" << c.a << '"';
    }
}

// Records of characters next to the digits in the code table (and bytes
// past 127, whose low bits look like digits) against the slow test.
TEST(RecordShape, WordAtATimeAgreesWithCharacterAtATime) {
    const std::string alphabet = std::string("0123456789 .+-,\tEeDd/:;@Z") + "\xb0\xb5\xb9\xba\xff\x80\x3a\x2f";
    std::mt19937 rng(2026);
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    for (int round = 0; round < 200000; ++round) {
        std::string a(pick(40), ' ');
        for (char& c : a) c = alphabet[pick(alphabet.size())];
        std::string b = a;
        // A few changes, mostly digit for digit.
        for (size_t n = pick(4); n-- > 0 && !b.empty();) {
            char& c = b[pick(b.size())];
            c = pick(3) != 0 ? static_cast<char>('0' + pick(10)) : alphabet[pick(alphabet.size())];
        }
        ASSERT_EQ(same_shape(a, b), same_shape_slowly(a, b)) << '"' << a << "\" \"" << b << '"';
    }
}

}  // namespace
}  // namespace dorvane
