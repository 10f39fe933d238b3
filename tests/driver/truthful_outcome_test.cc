// A run that fails late (a full disk, a size limit, an existing chart file)
// ends with one error line and status 1, and the files that state the
// outcome (the JSON document, the page) state that same error: none says
// the run succeeded, and the JSON document stays one valid document.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

#include <nlohmann/json.hpp>

#include "program_runner.h"

#include "text_lines.h"

namespace dorvane::testing {
namespace {

const std::vector<std::string> kOutputs = {"R.OUT", "--csv", "csv", "--json", "r.json", "--html", "r.html", "--svg", "svg"};

// The JSON document and the page (json, html under dir) state the error
// line err as standard error shows it; one that cannot be read states nothing.
void expect_outcome_stated(const fs::path& dir, const std::string& err, const std::string& where,
                           const std::string& json_name = "r.json", const std::string& html_name = "r.html") {
    ASSERT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << where << ": " << err;
    const std::string line = replace_all(err.substr(0, err.size() - 1), "@DIR@", dir.string());
    const std::string json = slurp(dir / json_name);
    const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (!doc.is_discarded()) {
        EXPECT_EQ(doc.at("run").at("status"), 1) << where;
        EXPECT_EQ(doc.at("run").at("error"), line) << where;
    } else {
        EXPECT_EQ(json.find("\"status\":0"), std::string::npos) << where;
    }
    const std::string page = slurp(dir / html_name);
    const std::string end = "<footer id=\"end\"></footer>\n</body>\n</html>\n";
    const bool page_ended = page.size() >= end.size() && page.compare(page.size() - end.size(), end.size(), end) == 0;
    if (!page_ended) return;  // a page cut short states nothing
    EXPECT_NE(page.find("<p class=\"error\">The run ended in an error: " + line + "</p>"), std::string::npos) << where;
}

// A chart file that exists stops the run where it is due: at a test, or at
// the end, after the JSON document has its envelope.
TEST(TruthfulOutcome, ExistingChartFile) {
    for (const char* existing : {"svg/t2-pore-pressure.svg", "svg/run-mohr-total-max-deviator.svg"}) {
        Scratch s;
        fs::copy(kExamples / "cu_clay_standard.dat", s.dir / "IN.DAT");
        fs::create_directories(s.dir / "svg");
        spit(s.dir / existing, "keep me\n");
        std::vector<std::string> args{"IN.DAT"};
        args.insert(args.end(), kOutputs.begin(), kOutputs.end());
        const Outcome o = run_program(s.dir, args);
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, std::string("dorvane: severe (10): cannot overwrite existing file, unit 12, file @DIR@/") +
                             existing + "\n");
        expect_outcome_stated(s.dir, o.err, existing);
        EXPECT_EQ(slurp(s.dir / existing), "keep me\n");
    }
}

// A tmpfs of the given size mounted on dir while the object lives.
struct SmallFileSystem {
    fs::path dir;
    bool mounted;
    SmallFileSystem(const fs::path& d, const std::string& size) : dir(d) {
        fs::create_directories(dir);
        mounted = ::mount("tmpfs", dir.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted) ::umount2(dir.c_str(), MNT_DETACH);
    }
};

// A file system of a few pages for one output: whichever output meets it
// full, the run ends with error 38 on that output's unit and the JSON
// document and the page say so (also when the full disk shows only when
// the report, or a CSV file, is closed after the run's end).
TEST(TruthfulOutcome, FullDiskForOneOutput) {
    struct Case {
        std::vector<std::string> args;  // the output under small/
        const char* size;               // of the small file system
        std::vector<int> units;         // where error 38 may show
    };
    const Case cases[] = {
        {{"small/R.OUT", "--json", "r.json", "--html", "r.html"}, "16k", {6}},
        {{"R.OUT", "--json", "r.json", "--html", "r.html", "--csv", "small/csv"}, "36k", {7, 8, 9, 13, 14, 15, 16, 17}},
        {{"R.OUT", "--json", "small/r.json", "--html", "r.html"}, "16k", {10}},
        {{"R.OUT", "--json", "r.json", "--html", "small/r.html"}, "16k", {11}},
        {{"R.OUT", "--json", "r.json", "--html", "r.html", "--svg", "small/svg"}, "16k", {12}},
    };
    for (const Case& c : cases) {
        Scratch s;
        fs::copy(kExamples / "cu_clay_standard.dat", s.dir / "IN.DAT");
        const SmallFileSystem small(s.dir / "small", c.size);
        if (!small.mounted)
            GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno) << "; needs root)";
        std::vector<std::string> args{"IN.DAT"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Outcome o = run_program(s.dir, args);
        const std::string where = c.args[0] + " " + c.args[2] + " " + c.args[4];
        EXPECT_EQ(o.status, 1) << where;
        bool unit_ok = false;
        for (int u : c.units)
            unit_ok |= o.err.rfind("dorvane: severe (38): error during write, unit " + std::to_string(u) + ",", 0) == 0;
        EXPECT_TRUE(unit_ok) << where << ": " << o.err;
        expect_outcome_stated(s.dir, o.err, where, c.args[2], c.args[4]);
    }
}

// A file-size limit: the program does not die by SIGXFSZ; the write fails,
// one error line, status 1, and the report keeps what fitted.
TEST(TruthfulOutcome, FileSizeLimit) {
    Scratch s;
    fs::copy(kExamples / "cu_clay_standard.dat", s.dir / "IN.DAT");
    const std::string command = "bash -c \"cd '" + s.dir.string() + "' && ulimit -f 20 && '" DORVANE_BIN
                                "' IN.DAT R.OUT --json r.json --html r.html 2> err\"";
    const int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), 1);
    const std::string err = replace_all(slurp(s.dir / "err"), s.dir.string(), "@DIR@");
    EXPECT_EQ(err.rfind("dorvane: severe (38): error during write, unit ", 0), 0u) << err;
    expect_outcome_stated(s.dir, err, "ulimit -f 20");
    EXPECT_GT(fs::file_size(s.dir / "R.OUT"), 0u);
}

}  // namespace
}  // namespace dorvane::testing
