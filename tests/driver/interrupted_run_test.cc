// A run stopped by SIGINT or SIGTERM takes back every file and folder it
// made, says so in one line and ends by the signal (the shell sees 128 + its
// number); what it did not make, and the runs that ended before, stay.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "child_process.h"
#include "program_runner.h"

#include "text_lines.h"

namespace dorvane::testing {
namespace {

// The example up to the first title line of its third test.
std::string first_two_tests() {
    const std::string full = slurp(kExamples / "cu_clay_standard.dat");
    size_t at = 0;
    for (int k = 0; k < 3; ++k) at = full.find("CU TRIAXIAL TEST", at + 1);
    return full.substr(0, full.rfind('\n', at - 2) + 1);
}

// Waits until the run has written to the file.
bool written(const fs::path& file) {
    for (int k = 0; k < 6000; ++k) {
        std::error_code ec;
        if (fs::file_size(file, ec) > 0 && !ec) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

struct Case {
    int sig;
    std::vector<std::string> args;   // the input of the run stopped is /dev/stdin
    std::set<std::string> existing;  // files there before the run
    std::string written;             // a file the run has written to when the signal comes
    std::set<std::string> left;      // files there after the run
    std::vector<std::string> gone;   // folders the run made and took back
};

TEST(InterruptedRun, TakesBackWhatItMadeAndEndsByTheSignal) {
    const Case cases[] = {
        // One input, every output; a chart file of the same pattern that the
        // run did not reach is not the run's.
        {SIGINT,
         {"/dev/stdin", "R.OUT", "--csv", "csv", "--json", "r.json", "--html", "r.html", "--svg", "svg"},
         {"svg/t9-path.svg"},
         "svg/t2-path.svg",
         {"svg/t9-path.svg"},
         {"csv"}},
        // Several inputs: what the first one made stays.
        {SIGTERM,
         {"A.DAT", "/dev/stdin", "--out-dir", "outs", "--csv", "csv", "--json", "json"},
         {"A.DAT"},
         "json/stdin.json",
         {"A.DAT", "outs/A.out", "csv/A.readings.csv", "csv/A.tests.csv", "csv/A.envelope.csv", "csv/A.summary.csv",
          "csv/A.readings_si.csv", "csv/A.fits.csv", "csv/A.failure_points.csv", "csv/A.strength_table.csv",
          "json/A.json"},
         {}},
    };
    for (const Case& c : cases) {
        Scratch s;
        Scratch io;
        for (const std::string& f : c.existing) {
            fs::create_directories((s.dir / f).parent_path());
            if (f == "A.DAT") fs::copy(kExamples / "cu_clay_standard.dat", s.dir / f);
            else spit(s.dir / f, "keep me\n");
        }
        ChildProcess run(s.dir, c.args, io.dir / "err");
        ASSERT_TRUE(run.started());
        // Input comes in blocks of 64 KiB: a long title line of a third test
        // fills the first, and the run waits for the rest of it.
        run.write_input(first_two_tests() + std::string(100000, 'T'));
        ASSERT_TRUE(written(s.dir / c.written)) << c.written;
        run.send(c.sig);
        EXPECT_EQ(run.wait().status, 128 + c.sig);
        EXPECT_EQ(slurp(io.dir / "err"), std::string("dorvane: interrupted by ") +
                                             (c.sig == SIGINT ? "SIGINT" : "SIGTERM") +
                                             "; the files of the unfinished run were removed\n");
        EXPECT_EQ(files_below(s.dir), c.left);
        for (const std::string& folder : c.gone) EXPECT_FALSE(fs::exists(s.dir / folder)) << folder;
        for (const std::string& f : c.existing) {
            if (f == "A.DAT") continue;
            EXPECT_EQ(slurp(s.dir / f), "keep me\n") << f;
        }
    }
}

}  // namespace
}  // namespace dorvane::testing
