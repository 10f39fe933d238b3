// The export columns: unique names, and every one documented in the README
// (the deliverables in SI too).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "export/deliverables_csv.h"
#include "export/export_columns.h"

namespace dorvane {
namespace {

std::vector<std::string> all_names() {
    std::vector<std::string> names = {"test", "TESTNO", "reading"};
    for (const ReadingColumn& c : reading_columns()) names.push_back(c.name);
    for (const TestColumnGroup& g : test_column_groups())
        for (const TestColumn& c : g.columns) names.push_back(c.name);
    // The deliverables in SI.
    for (Scope scope : {Scope::Summary, Scope::SiReading, Scope::SiSpecimen, Scope::Fits, Scope::FailurePoints,
                        Scope::StrengthTable})
        for (const Quantity* q : quantities_of(scope)) names.push_back(q->column());
    return names;
}

TEST(ExportColumns, NamesAreUniqueWithinEachFile) {
    std::set<std::string> readings = {"test", "TESTNO", "reading"};
    for (const ReadingColumn& c : reading_columns()) EXPECT_TRUE(readings.insert(c.name).second) << c.name;
    std::set<std::string> tests;
    for (const TestColumnGroup& g : test_column_groups())
        for (const TestColumn& c : g.columns) EXPECT_TRUE(tests.insert(c.name).second) << c.name;
}

TEST(ExportColumns, EveryColumnIsInTheReadme) {
    std::ifstream f(std::filesystem::path(DORVANE_TEST_DATA) / ".." / ".." / "README.md");
    std::ostringstream s;
    s << f.rdbuf();
    const std::string readme = s.str();
    for (const std::string& name : all_names())
        EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << name;
}

// The tidy tables write their scope's columns of the table of quantities,
// all of them and in order, and summary.csv every column declared for it.
TEST(ExportColumns, DeliverablesWriteTheColumnsTheTableDeclares) {
    for (Scope scope : {Scope::Fits, Scope::FailurePoints, Scope::StrengthTable}) {
        std::vector<std::string_view> declared;
        for (const Quantity* q : quantities_of(scope)) declared.push_back(q->code);
        const std::span<const std::string_view> written = tidy_table_codes(scope);
        EXPECT_EQ(std::vector<std::string_view>(written.begin(), written.end()), declared);
    }
    std::set<const Quantity*> summary;
    for (const SummaryColumn& c : summary_columns()) EXPECT_TRUE(summary.insert(c.quantity).second);
    for (Scope scope : {Scope::Summary, Scope::SiSpecimen})
        for (const Quantity* q : quantities_of(scope)) EXPECT_TRUE(summary.count(q)) << q->code;
    EXPECT_FALSE(summary.count(quantity_of(&ReadingSi::s_kPa)));  // readings_si.csv only
}

}  // namespace
}  // namespace dorvane
