// The deliverables as a run writes them: summary.csv and the JSON "summary"
// say the same, --test-type reaches every one of them, the files of a batch
// carry the input's stem, and each example is of its type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "../driver/program_runner.h"

namespace dorvane::testing {
namespace {

const fs::path kExamples = fs::path(DORVANE_TEST_DATA) / ".." / ".." / "examples";

// The records of a CSV file without quoted fields, header first.
std::vector<std::vector<std::string>> records(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields;
        std::istringstream cells(line + ",");
        for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
        rows.push_back(fields);
    }
    return rows;
}

std::vector<std::string> column(const std::vector<std::vector<std::string>>& rows, const std::string& name) {
    std::vector<std::string> out;
    size_t c = 0;
    while (c < rows[0].size() && rows[0][c] != name) ++c;
    for (size_t r = 1; r < rows.size(); ++r) out.push_back(rows[r].at(c));
    return out;
}

TEST(Deliverables, CsvAndJsonSayTheSameWithTheRunsTestType) {
    Scratch s;
    fs::copy(kExamples / "cu_clay_standard.dat", s.dir / "cu.dat");
    const Outcome o = run_program(s.dir, {"cu.dat", "--out-dir", "outs", "--csv", "csv", "--json", "json",
                                          "--test-type", "UU"});
    ASSERT_EQ(o.status, 0) << o.err;
    const auto summary = records(slurp(s.dir / "csv" / "cu.summary.csv"));
    const nlohmann::json tests = nlohmann::json::parse(slurp(s.dir / "json" / "cu.json")).at("run").at("tests");
    ASSERT_EQ(summary.size(), 1 + 2 * tests.size());
    for (size_t r = 1; r < summary.size(); ++r) {
        const nlohmann::json& row = tests.at((r - 1) / 2).at("summary").at((r - 1) % 2);
        ASSERT_EQ(row.size(), summary[0].size());
        for (size_t c = 0; c < summary[0].size(); ++c) {
            const std::string& name = summary[0][c];
            const std::string& field = summary[r][c];
            const nlohmann::json& value = row.at(name);
            if (field.empty()) EXPECT_TRUE(value.is_null()) << name;
            else if (value.is_string()) EXPECT_EQ(value.get<std::string>(), field) << name;
            else EXPECT_EQ(value.get<float>(), std::strtof(field.c_str(), nullptr)) << name << " " << field;
        }
    }
    for (const std::string& type : column(summary, "test_type")) EXPECT_EQ(type, "UU");
    // The undrained strength of the UU tests, for each criterion.
    const auto fits = records(slurp(s.dir / "csv" / "cu.fits.csv"));
    const std::vector<std::string> kinds = column(fits, "fit");
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "undrained"), 2);
    for (const char* file : {"cu.readings_si.csv", "cu.failure_points.csv", "cu.strength_table.csv"})
        EXPECT_TRUE(fs::exists(s.dir / "csv" / file)) << file;
}

TEST(Deliverables, EachExampleIsOfItsType) {
    const std::pair<const char*, const char*> cases[] = {
        {"uu_clay_short.dat", "UU"}, {"cu_clay_standard.dat", "CU"}, {"cd_sand_extended.dat", "CD"}};
    for (const auto& [example, type] : cases) {
        Scratch s;
        fs::copy(kExamples / example, s.dir / "IN.DAT");
        ASSERT_EQ(run_program(s.dir, {"IN.DAT", "R.OUT", "--csv", "csv"}).status, 0) << example;
        const auto summary = records(slurp(s.dir / "csv" / "summary.csv"));
        for (const std::string& t : column(summary, "test_type")) EXPECT_EQ(t, type) << example;
    }
}

}  // namespace
}  // namespace dorvane::testing
