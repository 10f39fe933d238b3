// Output folders are made with the first file written in them, and a run
// that is refused takes back the folders it made; error lines about names
// say what is wrong, on one line.
#include <gtest/gtest.h>

#include "program_runner.h"

namespace dorvane::testing {
namespace {

const fs::path kExamples = fs::path(DORVANE_TEST_DATA) / ".." / ".." / "examples";

TEST(OutputFolders, MadeOnlyForFilesThatAreWritten) {
    struct Case {
        std::vector<std::string> args;
        std::set<std::string> existing;
        std::string err;
    };
    const Case cases[] = {
        // Every input fails before its report: no folder at all.
        {{"missing.dat", "other.dat", "--out-dir", "outs", "--csv", "csv", "--json", "json", "--html", "html", "--svg",
          "svg"},
         {},
         "dorvane: missing.dat: severe (29): file not found, unit 5, file @DIR@/missing.dat\n"
         "dorvane: other.dat: severe (29): file not found, unit 5, file @DIR@/other.dat\n"},
        // A refused run takes back the folders it made with its files.
        {{"IN.DAT", "R.OUT", "--csv", "csv/deep", "--svg", "svg", "--json", "r.json"},
         {"IN.DAT", "r.json"},
         "dorvane: severe (10): cannot overwrite existing file, unit 10, file @DIR@/r.json\n"},
        {{"IN.DAT", "--out-dir", "outs", "--csv", "csv", "--json", "json"},
         {"IN.DAT", "json/IN.json"},
         "dorvane: IN.DAT: severe (10): cannot overwrite existing file, unit 10, file @DIR@/json/IN.json\n"},
    };
    for (const Case& c : cases) {
        Scratch s;
        for (const std::string& f : c.existing) {
            fs::create_directories((s.dir / f).parent_path());
            if (f == "IN.DAT") fs::copy(kExamples / "cu_clay_standard.dat", s.dir / f);
            else spit(s.dir / f, "keep me\n");
        }
        const Outcome o = run_program(s.dir, c.args);
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, c.err);
        EXPECT_EQ(files_below(s.dir), c.existing);
        for (const char* folder : {"outs", "csv", "html", "svg"}) EXPECT_FALSE(fs::exists(s.dir / folder)) << folder;
    }
}

// A folder option naming a file says so; a line end or a tab in a name is
// written as \n or \t, so that each error stays one line.
TEST(OutputFolders, ErrorLinesSayWhatIsWrongOnOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const Case cases[] = {
        {{"IN.DAT", "R.OUT", "--csv", "afile"},
         "dorvane: severe (29): @DIR@/afile is a file, not a folder, unit 7, file @DIR@/afile/readings.csv\n"},
        {{"IN.DAT", "R.OUT", "--svg", "afile"},
         "dorvane: severe (29): @DIR@/afile is a file, not a folder, unit 12, file @DIR@/afile/t1-deviator.svg\n"},
        {{"IN.DAT", "R.OUT", "--svg", "afile/sub"},
         "dorvane: severe (29): @DIR@/afile is a file, not a folder, unit 12, file @DIR@/afile/sub/t1-deviator.svg\n"},
        {{"IN.DAT", "--out-dir", "afile"},
         "dorvane: IN.DAT: severe (29): @DIR@/afile is a file, not a folder, unit 6, file @DIR@/afile/IN.out\n"},
        {{"bad\nname.dat", "R.OUT"}, "dorvane: severe (29): file not found, unit 5, file @DIR@/bad\\nname.dat\n"},
        {{"x\ty.dat", "--out-dir", "o"},
         "dorvane: x\\ty.dat: severe (29): file not found, unit 5, file @DIR@/x\\ty.dat\n"},
    };
    for (const Case& c : cases) {
        Scratch s;
        fs::copy(kExamples / "cu_clay_standard.dat", s.dir / "IN.DAT");
        spit(s.dir / "afile", "a file\n");
        const Outcome o = run_program(s.dir, c.args);
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, c.err);
        EXPECT_EQ(slurp(s.dir / "afile"), "a file\n");
    }
}

}  // namespace
}  // namespace dorvane::testing
