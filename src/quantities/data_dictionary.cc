// The data dictionary (docs/data-dictionary.md), written from the table of
// quantities.
#include <cstdio>

#include "quantities/quantities.h"

namespace dorvane {

namespace {

struct Section {
    Scope scope;
    const char* title;
    const char* where;
};

constexpr Section kSections[] = {
    {Scope::Test, "The test", "tests.csv and each test object of the JSON document"},
    {Scope::GeneralData, "General data", "tests.csv, `general_data` of each test and of the run in JSON"},
    {Scope::TestRecord, "Specimen and apparatus records", "tests.csv, `test_records` in JSON"},
    {Scope::Specimen, "Specimen state before shearing", "tests.csv, `specimen` in JSON"},
    {Scope::Result, "Results of a test", "tests.csv, `results` in JSON"},
    {Scope::Reading, "Per reading", "readings.csv and `readings` in JSON; the values marked in tests.csv at the "
                                    "failure (`FAIL_`) and ultimate (`ULT_`) readings"},
    {Scope::Envelope, "Strength envelopes",
     "envelope.csv (per result set: `_1`, `_2`) and `envelope` in JSON. envelope.csv holds three kinds of "
     "record, named in its first column `record` (its second, `number`, counts them): one `fits` record with "
     "`through_origin`, `ordinary_linear` and `power_curve` (1: the regression option made that fit, else 0), "
     "the results of each fit made (empty for a fit not made) and `SIGTOP_kPa`; one `test` record per test "
     "fitted, `number` the test, with `SIG_1_kPa`, `TAU_1_kPa`, `SIG_2_kPa`, `TAU_2_kPa`; under the power "
     "curve five `strength` records, `number` 1 to 5, with `SIGFOL` in `SIG_1_kPa` and `TAUFOL` in "
     "`TAU_1_kPa`. The same values with plain names, one table per kind and both failure criteria: fits.csv, "
     "failure_points.csv and strength_table.csv (below)"},
    {Scope::Summary, "Summary of a test, in SI",
     "summary.csv and `summary` of each test in JSON: one row per test and failure criterion, the columns in "
     "the order test, test_number, criterion, reading, the values at the reading (below, all but `s_kPa`), "
     "time_to_failure_h, the specimen's values (below), test_type"},
    {Scope::SiReading, "Per reading, in SI",
     "readings_si.csv (after test, test_number, reading); in summary.csv at the criterion's reading"},
    {Scope::SiSpecimen, "Specimen, in SI", "summary.csv and `summary` in JSON"},
    {Scope::Fits, "Strength envelopes: fits", "fits.csv"},
    {Scope::FailurePoints, "Strength envelopes: the points fitted", "failure_points.csv"},
    {Scope::StrengthTable, "Strength envelopes: strength table of the power curve", "strength_table.csv"},
};

std::string cell(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

std::string si_text(const Quantity& q) {
    const UnitInfo& u = unit_info(q.unit);
    if (u.si_text.empty()) return "";
    if (u.si_factor == 1.0f) return std::string(u.si_text);
    char factor[32];
    std::snprintf(factor, sizeof factor, "%g", static_cast<double>(u.si_factor));
    return std::string(u.si_text) + " (x " + factor + ")";
}

std::string column_text(const Quantity& q) {
    if (q.per_set || q.all_tests) {
        const std::string suffix(unit_info(q.unit).suffix);
        const std::string code(q.code);
        return "`" + code + "_1" + suffix + "`, `" + code + "_2" + suffix + "`";
    }
    return "`" + q.column() + "`";
}

}  // namespace

std::string data_dictionary() {
    std::string out =
        "# Data dictionary\n"
        "\n"
        "Every quantity the exports carry, as the table of quantities in\n"
        "`src/quantities/quantities.cc` declares it (this file is written from it;\n"
        "`DORVANE_WRITE_ACTUAL=1 build/dorvane_tests --gtest_filter='DataDictionary.*'`\n"
        "writes it anew, and the test fails while it differs). Code: the name in\n"
        "the program; label: as the report and the description of the input file\n"
        "write it; unit: as the value is stored and exported; SI: the unit it\n"
        "converts to, and the factor; column: the export column, code and unit\n"
        "suffix.\n";
    for (const Section& section : kSections) {
        out += "\n## " + std::string(section.title) + "\n\n" + section.where + ".\n\n";
        out += "| code | label | unit | SI | column | meaning |\n|---|---|---|---|---|---|\n";
        for (const Quantity& q : quantities()) {
            if (q.scope != section.scope) continue;
            out += "| `" + std::string(q.code) + "` | " + cell(q.label) + " | " + std::string(unit_info(q.unit).text) +
                   " | " + si_text(q) + " | " + column_text(q) + " | " + cell(q.meaning) + " |\n";
        }
    }
    return out;
}

}  // namespace dorvane
