// Every run checks its input as it reads it: a file shifted by one line
// never passes in silence, a file read right gives no warning, and the
// report is the same either way.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "driver/run_program.h"
#include "program_runner.h"

#include "text_lines.h"

namespace dorvane::testing {
namespace {

struct InMemory {
    int status = -1;
    std::string report;
    std::vector<std::string> messages;  // what standard error would show
};

InMemory run(const std::string& input) {
    InMemory r;
    r.status = run_in_memory(input, r.report, nullptr, &r.messages);
    return r;
}

bool warned(const InMemory& r) {
    for (const std::string& m : r.messages)
        if (m.find(": warning: ") != std::string::npos) return true;
    return false;
}

// One empty line put in at every place, and every line taken out in turn:
// each variant stops with a run-time error, gives the report of the
// original, or warns. The original gives none.
TEST(InputWarnings, NoShiftedVariantOfAnExamplePassesInSilence) {
    const std::vector<std::string> lines = lines_of(slurp(kExamples / "cu_clay_standard.dat"));
    const InMemory original = run(joined(lines));
    ASSERT_EQ(original.status, 0);
    EXPECT_EQ(original.messages, std::vector<std::string>{});
    int silent_errors = 0, warned_runs = 0;
    for (size_t at = 0; at <= lines.size(); ++at) {
        for (const bool insert : {true, false}) {
            if (!insert && at == lines.size()) continue;
            std::vector<std::string> variant = lines;
            if (insert) variant.insert(variant.begin() + static_cast<long>(at), "");
            else variant.erase(variant.begin() + static_cast<long>(at));
            const InMemory r = run(joined(variant));
            const std::string what = (insert ? "an empty line before line " : "without line ") + std::to_string(at + 1);
            if (r.status == 1) {
                ++silent_errors;
                continue;
            }
            EXPECT_EQ(r.status, 0) << what;
            if (r.report != original.report) {
                EXPECT_TRUE(warned(r)) << what << " gives another report and no warning";
                ++warned_runs;
            }
        }
    }
    // Both outcomes occur: the table exercises the warnings, not only errors.
    EXPECT_GT(warned_runs, 20);
    EXPECT_GT(silent_errors, 100);
}

// The realistic files give no message at all: the shipped examples, the
// samples they come from, and every end-to-end input meant to be valid.
TEST(InputWarnings, RealisticFilesGiveNoMessage) {
    std::vector<fs::path> files;
    for (const char* name : {"cu_clay_standard.dat", "uu_clay_short.dat", "cd_sand_extended.dat"})
        files.push_back(kExamples / name);
    for (const auto& e : fs::directory_iterator(fs::path(DORVANE_TEST_DATA) / "e2e")) {
        const std::string name = e.path().filename().string();
        // Cases made to fail, and one whose clock runs back (its warning is
        // the expected one of that case).
        if (name.rfind("error_", 0) == 0 || name == "readings_standard_plane" || !fs::exists(e.path() / "input"))
            continue;
        for (const auto& f : fs::directory_iterator(e.path() / "input"))
            if (f.is_regular_file()) files.push_back(f.path());
    }
    ASSERT_GT(files.size(), 30u);
    for (const fs::path& f : files) {
        const InMemory r = run(slurp(f));
        EXPECT_EQ(r.messages, std::vector<std::string>{}) << f;
    }
}

// A typo in a field stops the run as before; one note line follows that
// names the line, the columns, the text and the field.
TEST(InputWarnings, UnreadableFieldIsNamedAfterTheErrorLine) {
    const std::vector<std::string> lines = lines_of(slurp(kExamples / "cu_clay_standard.dat"));
    struct Typo {
        size_t line;  // 1-based
        size_t column, width;
        std::string typed;
        std::string note;
    };
    const Typo typos[] = {
        {13, 17, 3, "22B", "columns 17-20 hold \"22B\", read as VOL1 (test 1, reading 2 of 24)"},
        {6, 40, 8, "   8.0.1", "columns 41-48 hold \"8.0.1\", read as KDHCON (test 1, READ A record 2)"},
    };
    for (const Typo& t : typos) {
        std::vector<std::string> variant = lines;
        variant[t.line - 1].replace(t.column, t.width, t.typed);
        Scratch s;
        spit(s.dir / "IN.DAT", joined(variant));
        const Outcome o = run_program(s.dir, {"IN.DAT", "R.OUT"});
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, "dorvane: severe (64): input conversion error, unit 5, file @DIR@/IN.DAT\n"
                         "dorvane: @DIR@/IN.DAT:" + std::to_string(t.line) + ": note: " + t.note + "\n");
    }
}

// A file one line off: warnings on standard error, the first twenty with
// their line (and column), then how many more; the report is the one the
// run gives anyway; --strict ends with status 3 after the whole report.
TEST(InputWarnings, WarningsOnStandardErrorAndStrictStatus) {
    Scratch s;
    std::vector<std::string> lines = lines_of(slurp(kExamples / "cu_clay_standard.dat"));
    lines.insert(lines.begin() + 90, "");  // sed '90G': an empty line after line 90
    spit(s.dir / "SHIFT.DAT", joined(lines));
    const Outcome plain = run_program(s.dir, {"SHIFT.DAT", "A.OUT"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.err.find("dorvane: @DIR@/SHIFT.DAT:91: warning: test 3, reading 12 of 24: an empty line, read "
                             "as a record of zeros"),
              0u)
        << plain.err;
    const Outcome strict = run_program(s.dir, {"SHIFT.DAT", "B.OUT", "--strict"});
    EXPECT_EQ(strict.status, 3);
    EXPECT_EQ(strict.err, plain.err);
    EXPECT_EQ(slurp(s.dir / "A.OUT").substr(100), slurp(s.dir / "B.OUT").substr(100));  // past the header

    // Twenty lines, then one with the rest: a value in columns no field takes, on every reading.
    lines = lines_of(slurp(kExamples / "cu_clay_standard.dat"));
    int readings = 0;
    for (size_t k = 11; k < 35; ++k, ++readings) lines[k] += std::string(72 - lines[k].size(), ' ') + "       9";
    spit(s.dir / "MANY.DAT", joined(lines));
    const Outcome many = run_program(s.dir, {"MANY.DAT", "C.OUT"});
    EXPECT_EQ(many.status, 0);
    const std::vector<std::string> err = lines_of(many.err);
    ASSERT_EQ(err.size(), 21u) << many.err;
    EXPECT_EQ(err[0], "dorvane: @DIR@/MANY.DAT:12:80: warning: test 1, reading 1 of 24: \"9\" in column 80, digits "
                      "in columns this record ignores");
    EXPECT_EQ(err[20], "dorvane: @DIR@/MANY.DAT: " + std::to_string(readings - 20) + " more warnings not shown (" +
                           std::to_string(readings) + " in all)");

    // Status 0 without warnings, also under --strict; a run-time error outweighs them.
    fs::copy(kExamples / "cu_clay_standard.dat", s.dir / "GOOD.DAT");
    EXPECT_EQ(run_program(s.dir, {"GOOD.DAT", "D.OUT", "--strict"}).status, 0);
    spit(s.dir / "BAD.DAT", "       7       x\n");
    const Outcome batch = run_program(s.dir, {"GOOD.DAT", "SHIFT.DAT", "--out-dir", "outs", "--strict"});
    EXPECT_EQ(batch.status, 3);
    EXPECT_TRUE(fs::exists(s.dir / "outs" / "SHIFT.out"));
    EXPECT_EQ(run_program(s.dir, {"SHIFT.DAT", "BAD.DAT", "--out-dir", "outs2", "--strict"}).status, 1);
}

// The JSON document carries the warnings with line, column and text; the
// HTML page lists them in its header. A clean run has an empty list in
// JSON and none in HTML.
TEST(InputWarnings, WarningsInJsonAndHtml) {
    Scratch s;
    std::vector<std::string> lines = lines_of(slurp(kExamples / "cu_clay_standard.dat"));
    // A ring reading typed one column to the right: read as a shear-plane indicator.
    lines[13] = "1.06          20            1.48       5      24      2.3";
    spit(s.dir / "IN.DAT", joined(lines));
    const Outcome o = run_program(s.dir, {"IN.DAT", "R.OUT", "--json", "r.json", "--html", "r.html"});
    ASSERT_EQ(o.status, 0);
    const std::string text = "test 1, reading 3 of 24, field PR.DIA (columns 49-56): \"2.3\" runs across the boundary "
                             "of PR.DIA (columns 49-56) and PARA3 (columns 57-64): a number split between two fields";
    EXPECT_EQ(o.err, "dorvane: @DIR@/IN.DAT:14:55: warning: " + text + "\n");
    const nlohmann::json run = nlohmann::json::parse(slurp(s.dir / "r.json")).at("run");
    EXPECT_EQ(run.at("warnings"), nlohmann::json::parse(R"([{"line": 14, "column": 55, "text": ")" +
                                                        replace_all(text, "\"", "\\\"") + "\"}]"));
    EXPECT_EQ(run.at("warning_count"), 1);
    const std::string page = slurp(s.dir / "r.html");
    const size_t list = page.find("<li>line 14, column 55: test 1, reading 3 of 24, field PR.DIA");
    EXPECT_NE(list, std::string::npos);
    // Known only at the end of the input, the list closes the page; its own
    // style shows it at the top, right under the run header.
    EXPECT_GT(list, page.rfind("</section>"));
    EXPECT_NE(page.find("body > header { order: -2; } #warnings { order: -1; }"), std::string::npos);
    EXPECT_EQ(page.substr(page.size() - 8), "</html>\n");

    fs::copy(kExamples / "cu_clay_standard.dat", s.dir / "GOOD.DAT");
    ASSERT_EQ(run_program(s.dir, {"GOOD.DAT", "G.OUT", "--json", "g.json", "--html", "g.html"}).status, 0);
    const nlohmann::json good = nlohmann::json::parse(slurp(s.dir / "g.json")).at("run");
    EXPECT_EQ(good.at("warnings"), nlohmann::json::array());
    EXPECT_EQ(good.at("warning_count"), 0);
    EXPECT_EQ(slurp(s.dir / "g.html").find("class=\"warnings\""), std::string::npos);
}

}  // namespace
}  // namespace dorvane::testing
