// Files the AGS code writes pass the AGS4 checker (tools/ags4-check) with no
// finding, and faults planted in them are found: the checker is what the
// consultants' software holds a file to.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "ags/ags_file.h"
#include "ags/ags_writer.h"
#include "ags/keys_file.h"
#include "ags/triaxial_file.h"
#include "ags_checker.h"
#include "standard_dictionary.h"

namespace dorvane::ags {
namespace {

namespace fs = std::filesystem;

struct Scratch {
    fs::path dir;
    Scratch() {
        char name[] = "/tmp/dorvane-ags-XXXXXX";
        dir = mkdtemp(name);
    }
    ~Scratch() { fs::remove_all(dir); }
};

void spit(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }


// The lines of the findings about one file.
std::string about(const std::string& findings, const fs::path& file) {
    std::string lines;
    size_t at = 0;
    for (size_t end; (end = findings.find('\n', at)) != std::string::npos; at = end + 1)
        if (findings.compare(at, file.string().size() + 1, file.string() + ":") == 0)
            lines += findings.substr(at, end + 1 - at);
    return lines;
}

// A run of three tests, one UU and two CU, with made-up results in every
// heading the export fills.
std::string complete_file() {
    const KeysFile keys = parse_keys(
        "test,LOCA_ID,SAMP_TOP,SAMP_REF,SAMP_TYPE,SAMP_ID,SPEC_REF,SPEC_DPTH,TYPE,COND,SPEC_DESC,METH,LAB,CRED\n"
        "1,BH1,1.50,12,U,BH1-12,A,1.55,UU,UNDISTURBED,\"Firm grey CLAY, \"\"fissured\"\"\",BS 1377-7,Lab \xC3\x89st,UKAS 0001\n"
        "2,BH1,3.00,14,UT,BH1-14,A,3.05,,,Stiff brown CLAY,,,\n"
        "3,BH2,3.00,5,UT,BH2-5,A,3.10,,REMOULDED,,,,\n",
        "KEYS.csv");
    TriaxialFile file({"P-7", "ACME Consulting", "2026-12-12"});
    std::vector<KeyRow> tests = keys.rows;
    // Further UU specimens of the first sample with numbers at the edges of
    // their formats, so that the checker judges the rounding too.
    const double edges[] = {0.0996, 9.96, 99500.0, 0.000123, 12345.0, 5.0, -0.000123, 0.995, 0.5, 2.5, -0.0, -0.004};
    for (size_t e = 0; e < std::size(edges); ++e) {
        KeyRow edge = keys.rows[0];
        edge.keys.spec_ref = std::string("E").append(std::to_string(e + 1));
        tests.push_back(edge);
    }
    for (size_t n = 0; n < tests.size(); ++n) {
        const KeyRow& row = tests[n];
        TriaxialFile::TestRows t = file.test_rows(row, "CU");
        if (t.basis == StressBasis::kTotal) {
            t.stage.set("TRIT_SDIA", 38.1f);
            t.stage.set("TRIT_SLEN", 76.2f);
            t.stage.set("TRIT_IMC", "24");
            t.stage.set("TRIT_FMC", "23");
            t.stage.set("TRIT_CELL", 98.07f);
            t.stage.set("TRIT_DEVF", 123.456f);
            t.stage.set("TRIT_BDEN", 1.95f);
            t.stage.set("TRIT_DDEN", 1.574f);
            t.stage.set("TRIT_STRN", 4.567f);
            t.stage.set("TRIT_CU", 61.728f);
            t.stage.set("TRIT_REM", "Bulging");
            t.stage.set("TRIT_RATE", 0.0333f);
            if (n >= keys.rows.size())
                for (const char* heading : {"TRIT_STRN", "TRIT_RATE", "TRIT_CELL", "TRIT_BDEN"})
                    t.stage.set(heading, edges[n - keys.rows.size()]);
            file.add(t);
            continue;
        }
        t.specimen.set("TREG_FCR", "Maximum deviator stress");
        t.stage.set("TRET_SDIA", 38.05f);
        t.stage.set("TRET_LEN", 76.3f);
        t.stage.set("TRET_IMC", "31");
        t.stage.set("TRET_FMC", "28");
        t.stage.set("TRET_BDEN", 1.89f);
        t.stage.set("TRET_DDEN", 1.44f);
        t.stage.set("TRET_CONP", 150.0f);
        t.stage.set("TRET_CELL", 350.0f);
        t.stage.set("TRET_PWPI", 200.0f);
        t.stage.set("TRET_STRR", 4.5f);
        t.stage.set("TRET_STRN", 12.34f);
        t.stage.set("TRET_DEVF", 210.5f);
        t.stage.set("TRET_PWPF", -12.3f);
        t.stage.set("TRET_STV", std::nanf(""));
        t.stage.set("TRET_MEMB", 1.2f);
        t.stage.set("TRET_FILC", 0.8f);
        t.stage.set("TRET_IVR", 0.7345f);
        t.stage.set("TRET_SATR", 98.6f);
        t.stage.set("TRET_MEAN", 180.2f);
        t.stage.set("TRET_EP50", 1.234f);
        t.stage.set("TRET_E50", 12.345f);
        file.add(t);
    }
    file.every_row(kTregGroup).set("TREG_COH", 5.4f);
    file.every_row(kTregGroup).set("TREG_PHI", 28.35f);
    return file.text();
}

// A file with a heading of its own, which DICT defines.
std::string file_with_own_heading() {
    const Heading headings[] = {{"PROJ_ID", "", "ID", true, true},
                                {"PROJ_XRAT", "%/hr", "2SF", false, false, "Largest strain rate of the project"}};
    const GroupDefinition proj{"PROJ", headings};
    AgsFile file;
    Row& p = file.group(proj).add_row();
    p.set("PROJ_ID", "P-8");
    p.set("PROJ_XRAT", 0.0456);
    Row& t = file.group(kTranGroup).add_row();
    t.set("TRAN_ISNO", "1");
    t.set("TRAN_DATE", "2026-12-12");
    t.set("TRAN_PROD", "test");
    t.set("TRAN_STAT", "Draft");
    t.set("TRAN_AGS", "4.1.1");
    t.set("TRAN_RECV", "Nobody");
    return ags_text(file);
}

std::string without(std::string text, const std::string& part) {
    const size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    if (at != std::string::npos) text.erase(at, part.size());
    return text;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

TEST(AgsChecker, WrittenFilesPassAndPlantedFaultsAreFound) {
    Scratch s;
    const std::string complete = complete_file();
    const fs::path good = s.dir / "complete.ags", own = s.dir / "own_heading.ags";
    spit(good, complete);
    spit(own, file_with_own_heading());

    const std::string tret_parent = complete.substr(complete.find("\"DATA\"", complete.find("\"GROUP\",\"TREG\"")));
    const struct {
        const char* name;
        std::string text;
        const char* rule;  // a finding the checker must make
    } faults[] = {
        {"rounding.ags", replaced(complete, "\"4.6\"", "\"4.57\""), "AGS Format Rule 8"},  // 2SF with three figures
        {"orphan.ags", without(complete, tret_parent.substr(0, tret_parent.find("\r\n") + 2)), "AGS Format Rule 10c"},
        {"line_ends.ags", replaced(complete, "\r\n", "\n"), "AGS Format Rule 2a"},
        {"unit.ags", without(complete, "\"DATA\",\"kPa\",\"kiloPascal\"\r\n"), "AGS Format Rule 15"},
    };
    std::vector<fs::path> files = {good, own};
    for (const auto& f : faults) {
        spit(s.dir / f.name, f.text);
        files.push_back(s.dir / f.name);
    }
    std::string reason;
    const std::optional<std::string> out = testing::checker_findings(s.dir, files, reason);
    if (!out) GTEST_SKIP() << reason;

    EXPECT_EQ(about(*out, good), "") << complete;
    EXPECT_EQ(about(*out, own), "");
    for (const auto& f : faults)
        EXPECT_NE(about(*out, s.dir / f.name).find(std::string(": ") + f.rule + ":"), std::string::npos)
            << f.name << " should give " << f.rule << "; the checker said:\n" << *out;
}

}  // namespace
}  // namespace dorvane::ags
