// The reading values' texts made once for readings.csv and the JSON
// document: both write what they write from the values themselves.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "export/csv_export.h"
#include "export/export_columns.h"
#include "export/json_export.h"
#include "export/reading_texts.h"

namespace dorvane {
namespace {

TEST(ReadingTexts, GiveTheSameRowsAndTestObjects) {
    dorvane::Run run;
    run.NTEST = 2;
    Specimen sp;
    sp.NREAD = 3;
    Readings rd;
    const float inf = std::numeric_limits<float>::infinity();
    // Values of every kind of text, non-finite ones (empty in CSV, null in
    // JSON) among them, in the first and last columns of a row too.
    rd.APP_SIG3[1] = Real(2.99f);
    rd.DAY[1] = Real(std::nanf(""));
    rd.DAY[2] = Real(-inf);
    rd.EPSVOL[1] = Real(inf);
    rd.EPSVOL[3] = Real(-1.25e-7f);
    rd.SIG1C[2] = Real(-0.0f);
    rd.SIG1C[3] = Real(123456792.0f);
    rd.S1_S3[3] = Real(0.1f);
    const TestView t{run, sp, rd};

    ReadingTexts texts;
    texts.make(TestView{run, sp, Readings{}});  // the test before, replaced
    texts.make(t);
    ASSERT_EQ(texts.rows(), 3);
    ASSERT_TRUE(texts.json_ready());

    TextBuffer own, shared;
    append_readings_csv_rows(own, t);
    append_readings_csv_rows(shared, t, &texts);
    EXPECT_EQ(shared.view(), own.view());

    own.clear();
    shared.clear();
    append_json_test(own, t, false, TestType::CU);
    append_json_test(shared, t, false, TestType::CU, &texts);
    EXPECT_EQ(shared.view(), own.view());
    EXPECT_NE(own.view().find("\"DAY_d\":null"), std::string_view::npos);
}

// The texts read a column's array directly where it names one: its getter
// must give nothing else than the stored value.
TEST(ReadingTexts, ColumnArraysHoldWhatTheGettersGive) {
    dorvane::Run run;
    Specimen sp;
    sp.NREAD = 2;
    Readings rd;
    int direct = 0;
    float next = 1.5f;
    for (const ReadingColumn& c : reading_columns())
        if (c.array) (rd.*c.array)[2] = Real(next += 1.0f);
    const TestView t{run, sp, rd};
    for (const ReadingColumn& c : reading_columns()) {
        if (!c.array) continue;
        ++direct;
        const Cell cell = c.get(t, 2);
        EXPECT_EQ(cell.kind, Cell::Kind::Real) << c.name;
        EXPECT_EQ(std::bit_cast<uint32_t>(cell.f), std::bit_cast<uint32_t>((rd.*c.array)[2].v)) << c.name;
    }
    EXPECT_GT(direct, 0);
}

}  // namespace
}  // namespace dorvane
