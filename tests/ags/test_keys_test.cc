// Each test of a run finds its register row as the run reads it; a test
// without one makes the AGS file's refusal at the end.
#include <gtest/gtest.h>

#include <cmath>

#include "ags/keys_file.h"
#include "ags/test_keys.h"

namespace dorvane::ags {
namespace {

const std::string kByPlace =
    "test,LOCA_ID,SAMP_TOP,SAMP_REF,SAMP_TYPE,SAMP_ID,SPEC_REF,SPEC_DPTH\n"
    "1,BH1,1.50,12,U,S12,A,1.55\n"
    "2,BH1,1.50,12,U,S12,B,1.65\n"
    "4,BH1,1.50,12,U,S12,C,1.75\n"
    "7,BH2,3.00,4,U,S4,A,3.05\n";  // a test of another run

const std::string kByNumber =
    "test_number,LOCA_ID,SAMP_TOP,SAMP_REF,SAMP_TYPE,SAMP_ID,SPEC_REF,SPEC_DPTH\n"
    "1203,BH1,1.50,12,U,S12,A,1.55\n"
    "1204,BH1,1.50,12,U,S12,B,1.65\n";

TEST(AgsTestKeys, EveryTestOfTheRunHasItsRow) {
    const KeysFile keys = parse_keys(kByPlace, "KEYS.csv");
    TestKeys match(keys);
    for (const int place : {1, 2, 4}) {
        const KeyRow* row = match.row_of({place, std::nullopt});
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->test, place);
    }
    EXPECT_EQ(match.refusal(), std::nullopt);

    const KeysFile numbered = parse_keys(kByNumber, "KEYS.csv");
    TestKeys by_number(numbered);
    EXPECT_EQ(by_number.row_of({1, 1204.0f})->keys.spec_ref, "B");
    EXPECT_EQ(by_number.row_of({2, 1203.0f})->keys.spec_ref, "A");
    EXPECT_EQ(by_number.refusal(), std::nullopt);
}

TEST(AgsTestKeys, ATestWithoutARowIsNamed) {
    const KeysFile keys = parse_keys(kByPlace, "KEYS.csv");
    const KeysFile numbered = parse_keys(kByNumber, "KEYS.csv");
    const struct {
        const KeysFile* keys;
        std::vector<RunTest> run;
        const char* refusal;
    } cases[] = {
        {&keys, {{1, {}}, {2, {}}, {3, {}}}, "KEYS.csv: test 3 has no row"},
        {&keys, {{1, {}}, {2, {}}, {3, {}}, {4, {}}, {5, {}}, {6, {}}}, "KEYS.csv: test 3 has no row (and 2 more tests)"},
        {&numbered, {{1, 1203.0f}, {2, 999.0f}}, "KEYS.csv: test 2 (test number 999) has no row"},
        {&numbered, {{1, std::nanf("")}}, "KEYS.csv: test 1 (test number nan) has no row"},
        {&numbered, {{1, 1203.0f}, {2, {}}},
         "KEYS.csv: test 2 has no test number (short layout): key the register by the column test"},
        {&numbered, {{1, 1203.0f}, {2, 1203.0f}, {3, 1204.0f}},
         "KEYS.csv: tests 1 and 2 both have test number 1203: key the register by the column test"},
    };
    for (const auto& c : cases) {
        TestKeys match(*c.keys);
        int missing = 0;
        for (const RunTest& t : c.run) missing += match.row_of(t) == nullptr;
        EXPECT_GT(missing, 0);
        EXPECT_EQ(match.refusal().value_or("(none)"), c.refusal);
    }
}

}  // namespace
}  // namespace dorvane::ags
