// Peak memory does not grow with the input: ten times the tests with every
// output, or a line of 200 MB without a line end, needs no more than a
// small input (within 2 MB), and never 16 MB. The AGS file's sample
// register is held whole (it is checked before anything is written), so
// its runs get the same register, one row for each of the larger run's
// tests, and only their growth with the tests is measured.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "child_process.h"
#include "program_runner.h"

namespace dorvane::testing {
namespace {

const fs::path kExamples = fs::path(DORVANE_TEST_DATA) / ".." / ".." / "examples";

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// An input written to the program as it reads: the general data, the same
// test `tests` times, then `blanks` blanks without a line end. Nothing of
// it is held here, so that the program's child process starts small (a
// child's peak counts what it shared with the test at the fork).
struct Input {
    std::string general;
    std::string test;
    int tests = 0;
    size_t blanks = 0;
};

// The example's first test, three readings long, `tests` times; no stored
// results (PARREG 0, so any number of tests), report option 8 (specimen
// blocks), so that the files stay small while every output has each test.
Input repeated_tests(int tests) {
    std::vector<std::string> l = lines_of(slurp(kExamples / "cu_clay_standard.dat"));
    Input in;
    in.general = l[0].replace(48, 16, "       0       8") + "\n";
    l[10].replace(48, 8, "       3");  // RNREAD
    for (int k = 1; k <= 13; ++k) in.test += l[static_cast<size_t>(k)] + "\n";
    in.tests = tests;
    return in;
}

// General data record 1 with mode code 7, then blanks without a line end.
Input one_line(size_t blanks) { return {"       7", "", 0, blanks}; }

// A sample register keyed by place with a row for each of `tests` tests,
// each pair of tests the specimens of one sample.
fs::path sample_register(const fs::path& dir, int tests) {
    const fs::path path = dir / "KEYS.csv";
    std::ofstream out(path);
    out << "test,LOCA_ID,SAMP_TOP,SAMP_REF,SAMP_TYPE,SAMP_ID,SPEC_REF,SPEC_DPTH\n";
    for (int i = 1; i <= tests; ++i) {
        const std::string n = std::to_string((i + 1) / 2);
        out << i << ",BH" << n << ',' << n << ".00," << n << ",U,BH" << n << '-' << n << ',' << (i % 2 ? 'A' : 'B')
            << ',' << n << (i % 2 ? ".10" : ".20") << '\n';
    }
    return path;
}

// The test's own anonymous memory: what a child shares at the fork and
// counts in its peak.
long anonymous_kb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssAnon:", 0) == 0) return std::stol(line.substr(8));
    return 0;
}

// Peak resident memory of one run reading its input from a pipe.
long peak_kb(const std::vector<std::string>& args, const Input& in) {
    Scratch s, io;
    const long at_fork = anonymous_kb();
    ChildProcess run(s.dir, args, io.dir / "err");
    if (!run.started()) return -1;
    bool reading = run.write_input(in.general);
    for (int k = 0; reading && k < in.tests; ++k) reading = run.write_input(in.test);
    const std::string block(1 << 16, ' ');
    for (size_t left = in.blanks; reading && left > 0; left -= std::min(left, block.size()))
        reading = run.write_input(std::string_view(block).substr(0, std::min(left, block.size())));
    const ChildEnd end = run.wait();
    EXPECT_EQ(end.status, 0) << slurp(io.dir / "err");
    // A peak no larger than the test's own memory would be the test's.
    EXPECT_GT(end.peak_kb, at_fork) << "the measure shows the test process, not the program";
    return end.peak_kb;
}

TEST(FlatMemory, PeakDoesNotGrowWithTheInput) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "under a sanitizer the peak counts its shadow memory (and AddressSanitizer's quarantine of "
                    "freed blocks)";
#endif
    const std::vector<std::string> every_output = {"/dev/stdin", "R.OUT", "--csv", "csv", "--json", "r.json",
                                                   "--html", "r.html", "--svg", "svg"};
    const size_t mb = 1000 * 1000;
    Scratch keys;
    std::vector<std::string> with_ags = every_output;
    with_ags.insert(with_ags.end(), {"--ags", "r.ags", "--ags-keys", sample_register(keys.dir, 10000).string()});
    struct Case {
        const char* what;
        std::vector<std::string> args;
        Input small, large;
        long cap_kb = 16 * 1024;
    };
    const Case cases[] = {
        {"1,000 and 10,000 tests, every output", every_output, repeated_tests(1000), repeated_tests(10000)},
        // The register holds about 1.5 KB a row at its peak, over the cap.
        {"1,000 and 10,000 tests, every output and --ags", with_ags, repeated_tests(1000), repeated_tests(10000),
         16 * 1024 + 15000},
        {"a line of 1 MB and of 200 MB, every output", every_output, one_line(mb), one_line(200 * mb)},
        {"a line of 1 MB and of 200 MB, --explain", {"--explain", "/dev/stdin"}, one_line(mb), one_line(200 * mb)},
    };
    for (const Case& c : cases) {
        const long small = peak_kb(c.args, c.small);
        const long large = peak_kb(c.args, c.large);
        std::printf("%s: peak %ld KB and %ld KB\n", c.what, small, large);
        EXPECT_LT(large - small, 2048) << c.what;
        EXPECT_LT(large, c.cap_kb) << c.what;
    }
}

}  // namespace
}  // namespace dorvane::testing
