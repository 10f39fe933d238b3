// Records read by the plan of their shape: every value as the field-by-field
// reading gives it, and a shape's number shared only by records of that shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "records/f_editing.h"
#include "records/layout.h"
#include "records/planned_records.h"

namespace dorvane {
namespace {

// The field at column 3 of a record (other text around it), planned; then
// the same shape with other digits read by the plan and the plain reading.
void expect_plan_reads_as_plain(const std::string& field, int d, std::mt19937& rng) {
    const std::string record = "9.9" + field + "-7.5";
    const int w = static_cast<int>(field.size());
    FieldPlan plan;
    if (!plan_field(PaddedRecord(record), 3, w, d, plan)) return;
    float expected = 0.0f;
    ASSERT_TRUE(read_plain_f_input(field, d, expected)) << '"' << field << '"';
    for (int round = 0; round < 4; ++round) {
        std::string other = field;
        if (round > 0)
            for (char& c : other)
                if (c >= '0' && c <= '9') c = static_cast<char>('0' + rng() % 10);
        ASSERT_TRUE(read_plain_f_input(other, d, expected));
        const PaddedRecord padded("9.9" + other + "-7.5");
        ASSERT_EQ(std::bit_cast<uint32_t>(plan.read(padded.text)), std::bit_cast<uint32_t>(expected))
            << '"' << other << "\" d=" << d;
    }
}

TEST(PlannedRecords, FieldsReadAsThePlainReadingReadsThem) {
    std::mt19937 rng(2012);
    const struct {
        const char* field;
        int d;
        bool planned;
    } cases[] = {
        {"    ", 0, true},       {"2.99", 0, true},        {"   4", 0, true},        {"  -0", 0, true},
        {"   -", 0, true},       {"  +.", 0, true},        {"-.5 ", 0, true},        {"12. ", 0, true},
        {"  12", 2, true},       {"    10.51", 0, true},   {"  1234567", 0, true},   {"    -.000001", 0, true},
        {"       1", 10, true},  {" 1 2", 0, false},       {"1-2 ", 0, false},       {"1.2.", 0, false},
        {"  1e", 0, false},      {"NaN ", 0, false},       {" 1,2", 0, false},       {"12345678", 0, false},
        {"       1", 11, false}, {"x       1.5", 0, false}, {"  1\t", 0, false},     {"1234567890123456789", 0, false},
    };
    for (const auto& c : cases) {
        FieldPlan plan;
        const std::string record = std::string("9.9") + c.field;
        EXPECT_EQ(plan_field(PaddedRecord(record), 3, static_cast<int>(std::string(c.field).size()), c.d, plan),
                  c.planned)
            << '"' << c.field << '"';
        expect_plan_reads_as_plain(c.field, c.d, rng);
    }

    // Random numbers (a sign, digits, a point) in fields of 1 to 16 columns,
    // flush right or not, now and then one character replaced by another.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const std::string any = " 0123456789.-+eE,x\t";
    for (int round = 0; round < 100000; ++round) {
        std::string number;
        if (pick(4) == 0) number += pick(2) ? '-' : '+';
        const int digits = pick(9);
        const int point = pick(3) == 0 ? -1 : pick(digits + 1);
        for (int k = 0; k < digits; ++k) {
            if (k == point) number += '.';
            number += static_cast<char>('0' + pick(10));
        }
        if (point == digits) number += '.';
        const int w = std::clamp(static_cast<int>(number.size()) + pick(10) - 1, 1, 16);
        const int after = pick(3) == 0 ? pick(3) : 0;
        std::string field(static_cast<size_t>(w), ' ');
        for (size_t k = 0; k < number.size(); ++k) {
            const int at = w - after - static_cast<int>(number.size()) + static_cast<int>(k);
            if (at >= 0 && at < w) field[static_cast<size_t>(at)] = number[k];
        }
        if (pick(5) == 0) field[static_cast<size_t>(pick(w))] = any[static_cast<size_t>(pick(static_cast<int>(any.size())))];
        expect_plan_reads_as_plain(field, pick(12), rng);
    }
}

TEST(PlannedRecords, AShapeIsNumberedByItsBlanksSignsAndPoints) {
    const Layout& layout = layout_of("(2F4.0)");
    RecordPlans plans;
    auto id = [&](const char* record) { return plans.plan_of(layout, PaddedRecord(record)).id; };
    const uint64_t first = id("2.99  12");
    EXPECT_EQ(id("7.01  45"), first);   // other digits
    EXPECT_NE(id("7.01 145"), first);   // a digit more
    EXPECT_NE(id("7.01 -45"), first);   // a sign
    EXPECT_NE(id("2.99  12 "), first);  // a blank more at the end
    EXPECT_NE(id("2.99  1x"), first);   // a letter for a digit
    EXPECT_EQ(id("1.23  00"), first);   // met again after others
    EXPECT_TRUE(plans.plan_of(layout, PaddedRecord("1.23  00")).usable);
    // A shape is planned when it comes back; one with an exponent never is.
    EXPECT_FALSE(plans.plan_of(layout, PaddedRecord("4.5  -17")).usable);
    EXPECT_TRUE(plans.plan_of(layout, PaddedRecord("4.5  -17")).usable);
    EXPECT_FALSE(plans.plan_of(layout, PaddedRecord("1.2e  00")).usable);
    EXPECT_FALSE(plans.plan_of(layout, PaddedRecord("1.2e  00")).usable);
}

TEST(PlannedRecords, TheShapeMetLastAnswersOnlyItsOwnLayoutAndColumns) {
    const Layout& pair = layout_of("(2F4.0)");
    const Layout& same_fields = layout_of("(F4.0, F4.0)");
    const Layout& wide = layout_of("(10F4.0)");
    RecordPlans plans;
    auto id = [&](const Layout& layout, const std::string& record) {
        return plans.plan_of(layout, PaddedRecord(record)).id;
    };
    const uint64_t first = id(pair, "2.99  12");
    EXPECT_EQ(id(pair, "3.10  77"), first);
    EXPECT_NE(id(same_fields, "2.99  12"), first);  // the same record under another layout
    // Forty columns: a difference in the third sixteen counts.
    const std::string wide_record = "   1   2   3   4   5   6   7   8   9  10";
    const uint64_t wide_id = id(wide, wide_record);
    std::string moved = wide_record;
    moved[34] = '1';
    EXPECT_NE(id(wide, moved), wide_id);
    EXPECT_EQ(id(wide, wide_record), wide_id);
    EXPECT_NE(id(wide, wide_record + " "), wide_id);  // one column longer
    // More shapes than are kept: each repeated at once keeps its number; the
    // oldest, replaced meanwhile, gets a new one.
    auto shape = [](int k) {
        std::string r(40, ' ');
        for (int bit = 0; bit < 10; ++bit) r[static_cast<size_t>(4 * bit + 3)] = (k >> bit) & 1 ? '7' : ' ';
        return r;
    };
    const uint64_t oldest = id(wide, shape(1));
    uint64_t newest = oldest;
    for (int k = 2; k < 400; ++k) {
        newest = id(wide, shape(k));
        EXPECT_EQ(id(wide, shape(k)), newest);
    }
    EXPECT_GT(id(wide, shape(1)), newest);
}

}  // namespace
}  // namespace dorvane
