// The AGS file a run writes (--ags): its values are the summary's rounded to
// each heading's TYPE, the same run makes the same bytes, every file passes
// the AGS4 checker, and a sample register that cannot serve refuses the run
// without leaving a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "../driver/program_runner.h"
#include "ags/csv_records.h"
#include "ags/data_types.h"
#include "ags/group_definitions.h"
#include "ags_checker.h"
#include "standard_dictionary.h"

namespace dorvane::ags::testing {
namespace {

using dorvane::testing::files_below;
using dorvane::testing::Outcome;
using dorvane::testing::run_program;
using dorvane::testing::Scratch;
using dorvane::testing::slurp;
using dorvane::testing::spit;
namespace fs = std::filesystem;

const fs::path kExamples = fs::path(DORVANE_TEST_DATA) / ".." / ".." / "examples";

constexpr const char* kKeysHeader = "test,LOCA_ID,SAMP_TOP,SAMP_REF,SAMP_TYPE,SAMP_ID,SPEC_REF,SPEC_DPTH\n";

// A register keyed by the tests' places, rows for tests first..last.
std::string keys_for(int first, int last) {
    std::string text = kKeysHeader;
    for (int i = first; i <= last; ++i) {
        const std::string n = std::to_string(i);
        text += n + ",BH1," + n + ".00," + n + ",U,BH1-" + n + ",A," + n + ".10\n";
    }
    return text;
}

using Records = std::vector<std::map<std::string, std::string>>;

// The records of a CSV file, by column name.
Records csv_rows(const std::string& text) {
    const std::vector<CsvRecord> records = csv_records(text);
    Records rows;
    for (size_t r = 1; r < records.size(); ++r) {
        auto& row = rows.emplace_back();
        for (size_t c = 0; c < records[0].fields.size(); ++c) row[records[0].fields[c]] = records[r].fields.at(c);
    }
    return rows;
}

// A field of an AGS row; "" for a heading the file leaves out (no row fills it).
std::string field(const std::map<std::string, std::string>& row, const std::string& heading) {
    const auto at = row.find(heading);
    return at == row.end() ? "" : at->second;
}

double number(const std::string& field) { return field.empty() ? NAN : std::strtod(field.c_str(), nullptr); }

// The field is the value rounded to the heading's TYPE: empty for a value
// that is not finite, else within half a unit of its last place.
void expect_rounded(const GroupDefinition& group, const std::string& heading, const std::string& field,
                    double value, const std::string& where) {
    SCOPED_TRACE(where + " " + heading + " \"" + field + "\" for " + std::to_string(value));
    if (!std::isfinite(value)) {
        EXPECT_EQ(field, "");
        return;
    }
    ASSERT_FALSE(field.empty());
    const std::optional<NumberFormat> format = number_format(group.find(heading)->type);
    ASSERT_TRUE(format);
    int last_place = -format->count;  // power of ten of the last digit written
    if (format->kind == NumberFormat::kFigures && value != 0)
        last_place = int(std::floor(std::log10(std::fabs(number(field))))) - format->count + 1;
    EXPECT_LE(std::fabs(number(field) - value), 0.5 * std::pow(10.0, last_place) * (1 + 1e-6));
}

// What a run of an example wrote: the AGS file's rows and the CSV tables.
struct ExampleRun {
    Scratch s;
    std::map<std::string, Records> ags;  // per group
    Records summary;                      // max_deviator rows, in test order
    Records readings_si, fits, tests;
};

void run_example(ExampleRun& r, const char* example) {
    fs::copy(kExamples / example, r.s.dir / "IN.DAT");
    spit(r.s.dir / "KEYS.csv", keys_for(1, 40));
    const Outcome o =
        run_program(r.s.dir, {"IN.DAT", "R.OUT", "--csv", "csv", "--ags", "r.ags", "--ags-keys", "KEYS.csv"});
    ASSERT_EQ(o.status, 0) << o.err;
    r.ags = ags_data_rows(slurp(r.s.dir / "r.ags"));
    for (auto& row : csv_rows(slurp(r.s.dir / "csv" / "summary.csv")))
        if (row["criterion"] == "max_deviator") r.summary.push_back(row);
    r.readings_si = csv_rows(slurp(r.s.dir / "csv" / "readings_si.csv"));
    r.fits = csv_rows(slurp(r.s.dir / "csv" / "fits.csv"));
    r.tests = csv_rows(slurp(r.s.dir / "csv" / "tests.csv"));
}

// The readings of test n.
Records readings_of(const ExampleRun& r, int n) {
    Records out;
    for (const auto& row : r.readings_si)
        if (row.at("test") == std::to_string(n)) out.push_back(row);
    return out;
}

// An AGS heading and the summary column it carries, scaled.
struct Carried {
    const char* heading;
    const char* column;
    double factor = 1;
};

void expect_stage_values(const GroupDefinition& group, const std::map<std::string, std::string>& stage,
                         const std::map<std::string, std::string>& summary, std::span<const Carried> carried,
                         const std::string& where) {
    for (const Carried& c : carried)
        expect_rounded(group, c.heading, field(stage, c.heading), number(summary.at(c.column)) * c.factor, where);
}

// Water contents (TYPE X): to 0.1 % below 10 %, else to the whole percent.
void expect_water_content(const std::string& field, const std::string& column, const std::string& where) {
    const double v = number(column);
    SCOPED_TRACE(where + " water content " + field);
    EXPECT_LE(std::fabs(number(field) - v), std::fabs(v) < 10 ? 0.050001 : 0.500001);
    EXPECT_EQ(field.find('.') == std::string::npos, std::fabs(v) >= 10);
}

TEST(AgsExport, EffectiveStressValuesAreTheSummarys) {
    for (const auto& [example, drained] : {std::pair{"cu_clay_standard.dat", false}, {"cd_sand_extended.dat", true}}) {
        SCOPED_TRACE(example);
        ExampleRun r;
        run_example(r, example);
        const Records& tret = r.ags["TRET"];
        ASSERT_EQ(tret.size(), r.summary.size());
        ASSERT_EQ(r.ags["TREG"].size(), r.summary.size());
        EXPECT_TRUE(r.ags["TRIT"].empty());
        const Carried carried[] = {
            {"TRET_SDIA", "diameter_mm"},         {"TRET_LEN", "height_mm"},
            {"TRET_BDEN", "bulk_density_Mg_m3"},  {"TRET_DDEN", "dry_density_Mg_m3"},
            {"TRET_CELL", "cell_pressure_kPa"},   {"TRET_STRR", "strain_rate_pct_per_h"},
            {"TRET_STRN", "axial_strain_pct"},    {"TRET_DEVF", "deviator_stress_kPa"},
            {"TRET_PWPF", "pore_pressure_kPa"},   {"TRET_MEMB", "membrane_correction_kPa"},
            {"TRET_FILC", "drain_correction_kPa"}, {"TRET_IVR", "void_ratio_initial"},
            {"TRET_SATR", "saturation_initial_pct"},
        };
        for (size_t i = 0; i < tret.size(); ++i) {
            const std::string where = "test " + std::to_string(i + 1);
            const auto& stage = tret[i];
            const auto& summary = r.summary[i];
            EXPECT_EQ(field(stage, "SAMP_ID"), "BH1-" + std::to_string(i + 1));
            expect_stage_values(kTretGroup, stage, summary, carried, where);
            expect_water_content(field(stage, "TRET_IMC"), summary.at("water_content_initial_pct"), where);
            expect_water_content(field(stage, "TRET_FMC"), summary.at("water_content_final_pct"), where);
            expect_rounded(kTretGroup, "TRET_STV", field(stage, "TRET_STV"),
                           drained ? number(summary.at("volumetric_strain_pct")) : NAN, where);

            const Records readings = readings_of(r, int(i) + 1);
            ASSERT_FALSE(readings.empty());
            const double pwp1 = number(readings[0].at("pore_pressure_kPa"));
            expect_rounded(kTretGroup, "TRET_PWPI", field(stage, "TRET_PWPI"), pwp1, where);
            expect_rounded(kTretGroup, "TRET_CONP", field(stage, "TRET_CONP"),
                           number(readings[0].at("cell_pressure_kPa")) - pwp1, where);
            double peak_p = -INFINITY;
            for (const auto& reading : readings) peak_p = std::max(peak_p, number(reading.at("p_eff_kPa")));
            expect_rounded(kTretGroup, "TRET_MEAN", field(stage, "TRET_MEAN"), peak_p, where);

            // Half the peak deviator lies between two readings up to failure,
            // at the strain given, and the modulus is the secant there.
            const double half = number(summary.at("deviator_stress_kPa")) / 2;
            const double ep50 = number(field(stage, "TRET_EP50"));
            const int failure = std::stoi(summary.at("reading"));
            bool bracketed = false;
            double strain_before = 0, deviator_before = 0;
            for (int j = 0; j < failure && !bracketed; ++j) {
                const double strain = number(readings[j].at("axial_strain_pct"));
                const double deviator = number(readings[j].at("deviator_stress_kPa"));
                bracketed = deviator_before < half && half <= deviator && strain_before - 0.005 <= ep50 &&
                            ep50 <= strain + 0.005;
                strain_before = strain;
                deviator_before = deviator;
            }
            EXPECT_TRUE(bracketed) << where << " EP50 " << ep50;
            // EP50 is rounded to 0.005 %, E50 to 0.005 MPa.
            const double e50 = half / ep50 / 10;
            EXPECT_NEAR(number(field(stage, "TRET_E50")), e50, 0.0051 + e50 * 0.0051 / ep50) << where;
        }
        // The least-squares envelope of the run's CU or CD tests on every
        // TREG row: the report's ordinary fit of result set 1 where it has one.
        const auto& first = r.ags["TREG"].front();
        for (const auto& row : r.ags["TREG"]) {
            EXPECT_EQ(field(row, "TREG_COH"), field(first, "TREG_COH"));
            EXPECT_EQ(field(row, "TREG_PHI"), field(first, "TREG_PHI"));
            EXPECT_EQ(field(row, "TREG_FCR"), "Maximum deviator stress");
            EXPECT_EQ(field(row, "TREG_TYPE"), drained ? "CD" : "CU");
        }
        EXPECT_FALSE(field(first, "TREG_PHI").empty());
        for (const auto& fit : r.fits)
            if (fit.at("criterion") == "max_deviator" && fit.at("result_set") == "1" &&
                fit.at("fit") == "ordinary_linear") {
                expect_rounded(kTregGroup, "TREG_COH", field(first, "TREG_COH"), number(fit.at("c_kPa")), "fit");
                expect_rounded(kTregGroup, "TREG_PHI", field(first, "TREG_PHI"), number(fit.at("phi_deg")), "fit");
            }
        std::string reason;
        const std::optional<std::string> findings = checker_findings(r.s.dir, {r.s.dir / "r.ags"}, reason);
        if (!findings) GTEST_SKIP() << reason;
        EXPECT_EQ(*findings, "");
    }
}

TEST(AgsExport, TotalStressValuesAreTheSummarys) {
    ExampleRun r;
    run_example(r, "uu_clay_short.dat");
    const Records& trit = r.ags["TRIT"];
    ASSERT_EQ(trit.size(), r.summary.size());
    EXPECT_TRUE(r.ags["TRET"].empty());
    const Carried carried[] = {
        {"TRIT_SDIA", "diameter_mm"},           {"TRIT_SLEN", "height_mm"},
        {"TRIT_CELL", "cell_pressure_kPa"},     {"TRIT_DEVF", "deviator_stress_kPa"},
        {"TRIT_BDEN", "bulk_density_Mg_m3"},    {"TRIT_DDEN", "dry_density_Mg_m3"},
        {"TRIT_STRN", "axial_strain_pct"},      {"TRIT_CU", "deviator_stress_kPa", 0.5},
        {"TRIT_RATE", "strain_rate_pct_per_h", 1.0 / 60},
    };
    for (size_t i = 0; i < trit.size(); ++i) {
        const std::string where = "test " + std::to_string(i + 1);
        expect_stage_values(kTritGroup, trit[i], r.summary[i], carried, where);
        expect_water_content(field(trit[i], "TRIT_IMC"), r.summary[i].at("water_content_initial_pct"), where);
        const auto& specimen = r.ags["TRIG"].at(i);
        EXPECT_EQ(field(specimen, "TRIG_TYPE"), "UU");
        EXPECT_EQ(field(specimen, "SPEC_DESC"), r.tests.at(i).at("TITLE3"));  // the soil
    }
    std::string reason;
    const std::optional<std::string> findings = checker_findings(r.s.dir, {r.s.dir / "r.ags"}, reason);
    if (!findings) GTEST_SKIP() << reason;
    EXPECT_EQ(*findings, "");
}

TEST(AgsExport, SourceDateEpochMakesTheSameBytes) {
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    std::string texts[2];
    for (std::string& text : texts) {
        Scratch s;
        fs::copy(kExamples / "cu_clay_standard.dat", s.dir / "IN.DAT");
        spit(s.dir / "KEYS.csv", keys_for(1, 3));
        const Outcome o = run_program(s.dir, {"IN.DAT", "R.OUT", "--ags", "r.ags", "--ags-keys", "KEYS.csv"});
        EXPECT_EQ(o.status, 0) << o.err;
        text = slurp(s.dir / "r.ags");
    }
    ::unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(texts[0], texts[1]);
    auto groups = ags_data_rows(texts[0]);
    ASSERT_EQ(groups["TRAN"].size(), 1u);
    EXPECT_EQ(groups["TRAN"][0]["TRAN_DATE"], "2023-11-14");
    EXPECT_EQ(groups["TRAN"][0]["TRAN_RECV"], "Not specified");
    EXPECT_EQ(groups["PROJ"][0]["PROJ_ID"], "IN");  // the input's stem
}

TEST(AgsExport, RefusalsLeaveNoFile) {
    const std::string header = kKeysHeader;
    const struct {
        const char* name;
        std::string keys;  // "": no register file
        std::vector<std::string> options;
        const char* message;  // the line on standard error (the first of a usage error)
    } cases[] = {
        {"test without a row", keys_for(1, 2), {}, "dorvane: KEYS.csv: test 3 has no row\n"},
        {"tests without rows", keys_for(2, 2), {}, "dorvane: KEYS.csv: test 1 has no row (and 1 more test)\n"},
        {"key left empty", header + "1,BH1,1.00,1,U,,A,1.10\n", {}, "dorvane: KEYS.csv:2: test 1: SAMP_ID is empty\n"},
        {"duplicate keys", keys_for(1, 1) + "2,BH1,1.00,1,U,BH1-1,A,1.10\n", {}, "dorvane: KEYS.csv:3: test 2 has the specimen keys of test 1 (line 2)\n"},
        {"unknown column", "test,LOCA_ID,SAMP_TOP,SAMP_REF,SAMP_TYPE,SAMP_ID,SPEC_REF,SPEC_DPTH,COLOUR\n", {},
         "dorvane: KEYS.csv:1: unknown column \"COLOUR\""},
        {"no register", "", {"--ags-keys", "MISSING.csv"}, "dorvane: MISSING.csv: cannot be read"},
        {"--ags without --ags-keys", "", {"--ags-project", "P1"}, "dorvane: --ags: no sample register"},
        {"empty project", keys_for(1, 3), {"--ags-project", ""}, "dorvane: the AGS project id (PROJ_ID) is empty\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch s;
        fs::copy(kExamples / "cu_clay_standard.dat", s.dir / "IN.DAT");
        std::vector<std::string> args = {"IN.DAT", "R.OUT", "--csv", "csv", "--json", "r.json", "--ags", "r.ags"};
        if (!c.keys.empty()) {
            spit(s.dir / "KEYS.csv", c.keys);
            args.insert(args.end(), {"--ags-keys", "KEYS.csv"});
        }
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Outcome o = run_program(s.dir, args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.err.rfind(c.message, 0), 0u) << o.err;
        std::set<std::string> left = {"IN.DAT"};
        if (!c.keys.empty()) left.insert("KEYS.csv");
        EXPECT_EQ(files_below(s.dir), left);
        EXPECT_FALSE(fs::exists(s.dir / "csv"));
    }
}

TEST(AgsExport, BatchTakesBackOnlyTheRefusedInput) {
    Scratch s;
    fs::copy(kExamples / "cu_clay_standard.dat", s.dir / "a.dat");
    fs::copy(kExamples / "uu_clay_short.dat", s.dir / "b.dat");
    // Keyed by the test numbers of a.dat; b.dat, in the short layout, has none.
    std::string keys = keys_for(101, 103);
    keys.replace(0, 4, "test_number");
    spit(s.dir / "KEYS.csv", keys);
    const Outcome o = run_program(s.dir, {"a.dat", "b.dat", "--out-dir", "outs", "--json", "json", "--ags", "ags",
                                          "--ags-keys", "KEYS.csv", "--ags-project", "P-12"});
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err,
              "dorvane: b.dat: KEYS.csv: test 1 has no test number (short layout): key the register by the column "
              "test (and 2 more tests)\n");
    EXPECT_EQ(files_below(s.dir / "outs"), std::set<std::string>{"a.out"});
    EXPECT_EQ(files_below(s.dir / "ags"), std::set<std::string>{"a.ags"});
    EXPECT_EQ(files_below(s.dir / "json"), std::set<std::string>{"a.json"});
    auto groups = ags_data_rows(slurp(s.dir / "ags" / "a.ags"));
    EXPECT_EQ(groups["PROJ"][0]["PROJ_ID"], "P-12");
    EXPECT_EQ(groups["TRET"].size(), 3u);
}

}  // namespace
}  // namespace dorvane::ags::testing
