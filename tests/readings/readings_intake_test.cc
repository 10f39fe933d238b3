#include "readings/readings_intake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "readings_bench.h"
#include "records/run_error.h"
#include "specimen/specimen_state.h"

namespace dorvane {
namespace {

InputUnit unit_of(const std::string& text) { return InputUnit(5, "/data/IN.DAT", text); }

// One reading record per layout, read by its columns alone, and the fields
// each layout sets that its record does not carry.
TEST(ReadReadings, OneRecordOfEachLayout) {
    using F = ReadingArray Readings::*;
    struct Expect {
        F field;
        float value;
    };
    struct Case {
        const char* layout;
        float mode, extflg;
        std::string record;
        std::vector<Expect> want;
    };
    const Case cases[] = {
        // VOL1 and VOL2 touch MINUTE: columns 13-24 read "   510.512.0". The
        // ram travel belongs to the short layout.
        {"standard (8F4.0, 4F8.0)", 7.0f, 0.0f,
         "  50           510.512.0   1 .25     2.0   105.0    37.0\n",
         {{&Readings::APP_SIG3, 50}, {&Readings::DAY, 0}, {&Readings::HOUR, 0}, {&Readings::MINUTE, 5},
          {&Readings::VOL1, 10.5f}, {&Readings::VOL2, 12}, {&Readings::VOLSEL, 1}, {&Readings::PP, 0.25f},
          {&Readings::PARA2, 2}, {&Readings::S_DIAL, 105}, {&Readings::PR_DIA, 37}, {&Readings::PARA3, 0},
          {&Readings::RAMTRV, 0}}},
        {"extended (8F5.0, 4F10.0)", 7.85f, 9.0f,
         "   80    1    2    3  4.5  5.5    2   60       2.5     123.4      45.6         1\n",
         {{&Readings::APP_SIG3, 80}, {&Readings::DAY, 1}, {&Readings::HOUR, 2}, {&Readings::MINUTE, 3},
          {&Readings::VOL1, 4.5f}, {&Readings::VOL2, 5.5f}, {&Readings::VOLSEL, 2}, {&Readings::PP, 60},
          {&Readings::PARA2, 2.5f}, {&Readings::S_DIAL, 123.4f}, {&Readings::PR_DIA, 45.6f},
          {&Readings::PARA3, 1}}},
        // The short layout takes the test's cell pressure, and the ram
        // travels with the dial.
        {"short (6F4.0, 6F8.0)", 5.0f, 0.0f,
         "   1   2   3 4.5 5.5   2     0.6     100      20       1       1     7.5\n",
         {{&Readings::DAY, 1}, {&Readings::HOUR, 2}, {&Readings::MINUTE, 3}, {&Readings::VOL1, 4.5f},
          {&Readings::VOL2, 5.5f}, {&Readings::VOLSEL, 2}, {&Readings::PP, 0.6f}, {&Readings::S_DIAL, 100},
          {&Readings::PR_DIA, 20}, {&Readings::PARA3, 1}, {&Readings::PPSEL, 1}, {&Readings::PPAUX, 7.5f},
          {&Readings::APP_SIG3, 42}, {&Readings::RAMTRV, 100}, {&Readings::PARA2, 0}}},
    };
    for (const Case& c : cases) {
        ReadingsBench b;
        b.run.in.MODE = c.mode;
        b.run.EXTFLG = c.extflg;
        b.run.in.S3IPSI = 42.0f;
        b.sp.NREAD = 1;
        InputUnit in = unit_of(c.record);
        read_readings(b.run, b.sp, b.r, in);
        for (size_t k = 0; k < c.want.size(); ++k)
            EXPECT_EQ((b.r.*c.want[k].field)[1].v, c.want[k].value) << c.layout << ", expectation " << k + 1;
    }
}

TEST(ReadReadings, ModeCode2ReadsTwoFreeFormatNumbers) {
    ReadingsBench b;
    b.run.in.MODE = 2.0f;
    b.run.in.S3IPSI = 42.0f;
    b.sp.NREAD = 2;
    // The second reading's ring reading follows on the next record.
    InputUnit in = unit_of("105 37\n110\n40\n");
    read_readings(b.run, b.sp, b.r, in);
    EXPECT_EQ(b.r.S_DIAL[1].v, 105.0f);
    EXPECT_EQ(b.r.PR_DIA[1].v, 37.0f);
    EXPECT_EQ(b.r.S_DIAL[2].v, 110.0f);
    EXPECT_EQ(b.r.PR_DIA[2].v, 40.0f);
    EXPECT_EQ(b.r.APP_SIG3[1].v, 42.0f);
    EXPECT_EQ(b.r.RAMTRV[1].v, 105.0f);
    EXPECT_EQ(b.r.MINUTE[1].v, 0.0f);
    EXPECT_EQ(b.r.PP[1].v, 0.0f);
    EXPECT_EQ(in.line_number(), 3);
}

TEST(ReadReadings, EveryTestStartsFromNothing) {
    ReadingsBench b;
    b.sp.NREAD = 1;
    InputUnit first = unit_of("  50   1   2   3   4   5   2   6     2.0   105.0    37.0     1.0\n");
    read_readings(b.run, b.sp, b.r, first);
    ASSERT_EQ(b.r.PARA2[1].v, 2.0f);
    b.r.COR_AR[1] = 9.0f;  // results and running values of the earlier test
    b.r.KPLANE = 3;
    b.r.VLEAK = 1.5f;
    b.r.THOURS = 2.0f;
    b.r.DIALCR = 4.0f;

    b.run.in.MODE = 2.0f;
    InputUnit second = unit_of("105 37\n");
    read_readings(b.run, b.sp, b.r, second);
    EXPECT_EQ(b.r.DAY[1].v, 0.0f);
    EXPECT_EQ(b.r.VOLSEL[1].v, 0.0f);
    EXPECT_EQ(b.r.PARA2[1].v, 0.0f);
    EXPECT_EQ(b.r.PARA3[1].v, 0.0f);
    EXPECT_EQ(b.r.COR_AR[1].v, 0.0f);
    EXPECT_EQ(b.r.KPLANE, 0);
    EXPECT_EQ(b.r.VLEAK.v, 0.0f);
    EXPECT_EQ(b.r.THOURS.v, 0.0f);
    EXPECT_EQ(b.r.DIALCR.v, 0.0f);
}

TEST(ReadReadings, ExactlyNreadRecordsFromTheReadingsCount) {
    ReadingsBench b;
    b.run.in.RNREAD = 12.7f;
    b.run.in.H = 10.0f;
    Readings readings;
    prepare_specimen(b.run, b.sp);
    EXPECT_EQ(b.sp.NREAD, 12);
    EXPECT_EQ(b.sp.NREAD80, 10);
    std::string text;
    for (int i = 1; i <= 13; ++i) text += "   0   0   0   0   0   0   0   0       0" + std::to_string(i) + "\n";
    InputUnit in = unit_of(text);
    read_readings(b.run, b.sp, readings, in);
    EXPECT_EQ(in.line_number(), 12);
    EXPECT_EQ(readings.S_DIAL[12].v, 12.0f);
    EXPECT_EQ(readings.S_DIAL[13].v, 0.0f);
}

TEST(ReadReadings, EndOfFileInsideTheBlockIsError24) {
    ReadingsBench b;
    b.sp.NREAD = 3;
    InputUnit in = unit_of("  50\n  50\n");
    try {
        read_readings(b.run, b.sp, b.r, in);
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number, 24);
    }
}

TEST(ReadReadings, MoreThan80ReadingsRefusedBeforeTheBlock) {
    ReadingsBench b;
    b.sp.NREAD = 81;
    InputUnit in = unit_of("  50\n");
    try {
        read_readings(b.run, b.sp, b.r, in);
        FAIL() << "no error";
    } catch (const RunError& e) {
        EXPECT_EQ(e.number, 99);
        EXPECT_EQ(e.line(),
                  "dorvane: severe (99): more than 80 readings in one test (81), unit 5, file "
                  "/data/IN.DAT");
    }
    EXPECT_EQ(in.line_number(), 0);
}

TEST(ReadReadings, EightyReadingsFit) {
    ReadingsBench b;
    b.sp.NREAD = 80;
    std::string text;
    for (int i = 1; i <= 80; ++i) text += "   1   0   0   0   0   0   0   0       0      80\n";
    InputUnit in = unit_of(text);
    read_readings(b.run, b.sp, b.r, in);
    EXPECT_EQ(b.r.S_DIAL[80].v, 80.0f);
}

// Seating option: 1 and 2 correct the strain dial, anything else leaves it.
struct SeatingCase {
    float option;
    bool corrected;
};

void PrintTo(const SeatingCase& c, std::ostream* os) { *os << "seating option " << c.option; }

class SeatingOption : public testing::TestWithParam<SeatingCase> {};

TEST_P(SeatingOption, DecidesTheSeatingCorrection) {
    ReadingsBench b;
    b.run.in.SEATOP = GetParam().option;
    b.run.in.PSETPR = 1.0f;
    b.sp.NREAD = 5;
    b.sp.NREAD80 = 4;
    // Strain dial 0, 10, 20, 30, 40 with ring 5, 25, 75, 125, 175: gradients 2, 5, 5, 5.
    InputUnit in = unit_of(
        "  50   0   0   0   0   0   0   0       0       0       5\n"
        "  50   0   0   0   0   0   0   0       0      10      25\n"
        "  50   0   0   0   0   0   0   0       0      20      75\n"
        "  50   0   0   0   0   0   0   0       0      30     125\n"
        "  50   0   0   0   0   0   0   0       0      40     175\n");
    read_readings(b.run, b.sp, b.r, in);
    if (GetParam().corrected) {
        EXPECT_EQ(b.r.IGMAX, 3);
        EXPECT_FLOAT_EQ(b.r.SEATCOR, 5.0f);  // 10 - 25 / 5
        EXPECT_FLOAT_EQ(b.r.S_DIAL[1], 1.0f);  // 5 / 5 on the loading line
        EXPECT_FLOAT_EQ(b.r.S_DIAL[5], 35.0f);
    } else {
        EXPECT_EQ(b.r.IGMAX, 0);
        EXPECT_EQ(b.r.S_DIAL[1].v, 0.0f);
        EXPECT_EQ(b.r.S_DIAL[5].v, 40.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Options, SeatingOption,
                         testing::Values(SeatingCase{1.0f, true}, SeatingCase{2.0f, true},
                                         SeatingCase{0.0f, false}, SeatingCase{3.0f, false},
                                         SeatingCase{2.5f, false}));

TEST(ReadReadings, ClockFieldsCarriedAfterIntake) {
    ReadingsBench b;
    b.sp.NREAD = 3;
    InputUnit in = unit_of(
        "  50   1   5  10\n"
        "  50   0   3  20\n"
        "  50   2   0   5\n");
    read_readings(b.run, b.sp, b.r, in);
    EXPECT_EQ(b.r.DAY[2].v, 1.0f);
    EXPECT_EQ(b.r.HOUR[2].v, 5.0f);
    EXPECT_EQ(b.r.HOUR[3].v, 5.0f);
    EXPECT_EQ(b.r.MINUTE[3].v, 5.0f);
}

}  // namespace
}  // namespace dorvane
