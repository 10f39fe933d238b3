// The table of quantities: its data dictionary is current, every member it
// names is found back, and SI values are the report's own conversions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "quantities/quantities.h"
#include "readings/readings_intake.h"

namespace dorvane {
namespace {

const std::filesystem::path kDictionary =
    std::filesystem::path(DORVANE_TEST_DATA) / ".." / ".." / "docs" / "data-dictionary.md";

TEST(DataDictionary, IsCurrent) {
    const std::string generated = data_dictionary();
    if (std::getenv("DORVANE_WRITE_ACTUAL")) std::ofstream(kDictionary, std::ios::binary) << generated;
    std::ifstream f(kDictionary, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    EXPECT_EQ(s.str(), generated) << "docs/data-dictionary.md is not the table's; write it anew with "
                                     "DORVANE_WRITE_ACTUAL=1 build/dorvane_tests --gtest_filter='DataDictionary.*'";
}

// The file a scope's columns go to: a column is named once in its file.
std::string file_of(Scope scope) {
    switch (scope) {
        case Scope::Reading: return "readings.csv";
        case Scope::Envelope: return "envelope.csv";
        case Scope::SiReading: return "readings_si.csv";
        case Scope::Summary:
        case Scope::SiSpecimen: return "summary.csv";
        case Scope::Fits: return "fits.csv";
        case Scope::FailurePoints: return "failure_points.csv";
        case Scope::StrengthTable: return "strength_table.csv";
        default: return "tests.csv";
    }
}

TEST(Quantities, EachIsReachedOneWayAndNamedOnce) {
    std::set<std::string> columns;
    for (const Quantity& q : quantities()) {
        const int ways = (q.of_test != nullptr) + (q.at_reading != nullptr) + (q.per_set != nullptr) +
                         (q.all_tests != nullptr) + (q.strength != nullptr) + (q.envelope_value != nullptr);
        // The columns of the tidy tables come with their rows (summary/).
        const bool with_rows = q.scope == Scope::Summary || q.scope == Scope::Fits ||
                               q.scope == Scope::FailurePoints || q.scope == Scope::StrengthTable;
        EXPECT_EQ(ways, with_rows ? 0 : 1) << q.code;
        EXPECT_FALSE(q.meaning.empty()) << q.code;
        EXPECT_TRUE(columns.insert(file_of(q.scope) + ":" + q.column()).second) << q.column();
    }
}

TEST(Quantities, SiColumnsNameTheirSiUnit) {
    // An SI value's column is its member's name, which ends in its SI unit.
    for (const Quantity& q : quantities()) {
        if (!q.si_reading && !q.si_specimen) continue;
        const std::string_view suffix = unit_info(q.unit).si_suffix;
        EXPECT_TRUE(q.column().ends_with(suffix)) << q.column();
        EXPECT_EQ(q.si_reading ? quantity_of(q.si_reading) : quantity_of(q.si_specimen), &q);
    }
}

TEST(Quantities, InputFieldsAreFoundWhereTheyAreStored) {
    InputFields f;
    int fields = 0;
    for (const Quantity& q : quantities()) {
        if (!q.field) continue;
        ++fields;
        EXPECT_EQ(input_field_at(f, &(f.*q.field)), &q) << q.code;
        EXPECT_EQ(quantity_of(q.field), &q) << q.code;
    }
    // Every member of InputFields is a field of the table.
    EXPECT_EQ(static_cast<size_t>(fields), sizeof(InputFields) / sizeof(Real));
    EXPECT_EQ(input_field_at(f, nullptr), nullptr);
    EXPECT_EQ(label_of(&InputFields::PR_RG_CONS), "PR.RG.CONS");
    EXPECT_EQ(label_of(&InputFields::WCFIN), "WCFIN.");
}

TEST(Quantities, EveryFieldOfAReadingRecordHasALabel) {
    for (ReadingRecord r : {ReadingRecord::Short, ReadingRecord::Standard, ReadingRecord::Extended,
                            ReadingRecord::FreeFormat})
        for (ReadingArray Readings::*field : reading_fields(r)) EXPECT_NE(label_of(field), "?");
    EXPECT_EQ(label_of(&Readings::PP), "P.P.");
    EXPECT_EQ(label_of(&Readings::S_DIAL), "S.DIAL");
}

TEST(Quantities, SiValuesAreTheReportsConversions) {
    // kgf/cm2 to kPa as the stress path table converts: the same float.
    struct Case {
        ReadingArray Readings::*member;
        float stored;
        float si;
    };
    const Case cases[] = {
        {&Readings::PP, 1.2345f, static_cast<float>(98.07f * 1.2345f)},
        {&Readings::SIG1C, 3.7f, static_cast<float>(98.07f * 3.7f)},
        {&Readings::EPSAX, 0.0123f, static_cast<float>(100.0f * 0.0123f)},  // ratio to %
        {&Readings::AXSTRN, 1.23f, 1.23f},                                   // % stays
        {&Readings::S_DIAL, 0.254f, static_cast<float>(10.0f * 0.254f)},     // cm to mm
    };
    for (const Case& c : cases) {
        const Quantity* q = quantity_of(c.member);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(in_si(*q, c.stored).v, c.si) << q->code;
    }
    EXPECT_EQ(unit_info(quantity_of(&Readings::SIG1C)->unit).si_suffix, "_kPa");
    EXPECT_TRUE(unit_info(quantity_of(&Readings::PR_DIA)->unit).si_text.empty());
}

}  // namespace
}  // namespace dorvane
