// AGS numbers: decimal places and significant figures, rounded half away
// from zero on the exact value of the stored number.
#include <gtest/gtest.h>

#include <limits>

#include "ags/data_types.h"
#include "ags/decimal.h"

namespace dorvane::ags {
namespace {

std::string as_type(double v, std::string_view type) { return number_text(v, *number_format(type)); }

TEST(AgsDecimal, StoredFloatsAsEachTypeWritesThem) {
    const struct {
        float v;
        const char* type;
        const char* text;
    } cases[] = {
        {0.5f, "0DP", "1"},             // exact halves go away from zero, not to even
        {1.5f, "0DP", "2"},
        {2.5f, "0DP", "3"},
        {-2.5f, "0DP", "-3"},
        {0.125f, "2DP", "0.13"},
        {-0.125f, "2DP", "-0.13"},
        {1.005f, "2DP", "1.00"},        // stored as 1.00499999523...: below the half
        {2.675f, "2DP", "2.67"},        // 2.67499995...
        {0.155f, "2DP", "0.16"},        // 0.15500000119...: above it
        {999.5f, "0DP", "1000"},        // a carry into a new digit
        {-0.0f, "0DP", "0"},            // zero has no sign
        {-0.0f, "2DP", "0.00"},
        {-0.001f, "2DP", "0.00"},       // nor has a value rounded to zero
        {0.0f, "3DP", "0.000"},
        {123.456f, "3DP", "123.456"},
        {1.0e7f, "1DP", "10000000.0"},
        {0.000123f, "2SF", "0.00012"},
        {-0.000123f, "2SF", "-0.00012"},
        {12345.0f, "2SF", "12000"},
        {155.1f, "2SF", "160"},
        {150.0f, "2SF", "150"},
        {1.5f, "2SF", "1.5"},
        {5.0f, "2SF", "5.0"},           // two figures, the second a zero
        {0.0455f, "2SF", "0.045"},      // stored as 0.045499999...
        {0.0996f, "2SF", "0.10"},       // rounded up to a power of ten: still two figures
        {9.96f, "2SF", "10"},
        {0.995f, "2SF", "1.0"},
        {99500.0f, "2SF", "100000"},
        {0.0f, "2SF", "0"},
        {-0.0f, "2SF", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(as_type(c.v, c.type), c.text) << c.v << " as " << c.type;
}

TEST(AgsDecimal, NumbersThatAreNotFiniteAreEmpty) {
    for (const char* type : {"0DP", "2DP", "2SF"}) {
        EXPECT_EQ(as_type(std::numeric_limits<double>::quiet_NaN(), type), "");
        EXPECT_EQ(as_type(std::numeric_limits<double>::infinity(), type), "");
        EXPECT_EQ(as_type(-std::numeric_limits<double>::infinity(), type), "");
    }
}

// The exact value is the whole binary expansion, not a shortest decimal.
TEST(AgsDecimal, ExactValueOfADouble) {
    EXPECT_EQ(fixed_places(Decimal::exact(0.1), 55), "0.1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(fixed_places(Decimal::exact(0.1f), 27), "0.100000001490116119384765625");
    EXPECT_EQ(fixed_places(Decimal::exact(1.0e20), 0), "100000000000000000000");
    EXPECT_EQ(significant_figures(Decimal::exact(std::numeric_limits<double>::denorm_min()), 2), "0." + std::string(323, '0') + "49");
}

// A number read as decimal text is rounded on its decimal value.
TEST(AgsDecimal, DecimalTextRoundsOnItsDigits) {
    const struct {
        const char* text;
        const char* type;
        const char* result;
    } cases[] = {
        {"1.005", "2DP", "1.01"}, {"1.5", "2DP", "1.50"},    {"-0.004", "2DP", "0.00"},
        {"-0.005", "2DP", "-0.01"}, {"2e-3", "3DP", "0.002"}, {"1234.5", "2SF", "1200"},
        {".5", "0DP", "1"},      {"+3", "0DP", "3"},         {"007.250", "1DP", "7.3"},
        {"1.5E2", "0DP", "150"},
    };
    for (const auto& c : cases) {
        const std::optional<Decimal> d = Decimal::parse(c.text);
        ASSERT_TRUE(d) << c.text;
        EXPECT_EQ(number_text(*d, *number_format(c.type)), c.result) << c.text << " as " << c.type;
    }
    for (const char* bad : {"", "-", ".", "1.2.3", "1e", "1e+-3", "abc", "1,5", "inf", "nan", "0x10", " 1", "1 ",
                            "1e999"})
        EXPECT_FALSE(Decimal::parse(bad)) << bad;
}

TEST(AgsDecimal, TypesThatHoldNumbers) {
    EXPECT_EQ(number_format("0DP")->count, 0);
    EXPECT_EQ(number_format("3DP")->kind, NumberFormat::kPlaces);
    EXPECT_EQ(number_format("2SF")->kind, NumberFormat::kFigures);
    for (const char* text_type : {"X", "ID", "PA", "DT", "0SF", "2SCI", "10DP", "MC", ""})
        EXPECT_FALSE(number_format(text_type)) << text_type;
}

}  // namespace
}  // namespace dorvane::ags
