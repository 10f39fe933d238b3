// Standard output is checked as every output file is: what the program
// could not write there ends it with status 1, with an error line on a
// full device and quietly when the reader of a pipe went away.
#include <gtest/gtest.h>

#include "child_process.h"
#include "program_runner.h"

namespace dorvane::testing {
namespace {

const fs::path kExamples = fs::path(DORVANE_TEST_DATA) / ".." / ".." / "examples";

TEST(StandardOutput, FullDeviceIsAnErrorClosedPipeIsQuiet) {
    const std::string full_line = "dorvane: severe (38): error during write, unit 0, file /dev/stdout\n";
    struct Case {
        std::vector<std::string> args;  // none: the console dialogue
        bool closed_pipe;               // else /dev/full
        std::string err;
    };
    const Case cases[] = {
        {{"--explain", "IN.DAT"}, false, full_line},
        {{"--explain", "IN.DAT"}, true, ""},
        {{"--help"}, false, full_line},
        {{}, false, full_line},
        {{}, true, ""},
    };
    for (const Case& c : cases) {
        Scratch s, io;
        fs::copy(kExamples / "uu_clay_short.dat", s.dir / "IN.DAT");
        int out = -1;
        if (c.closed_pipe) {
            int p[2];
            ASSERT_EQ(::pipe(p), 0);
            ::close(p[0]);
            out = p[1];
        } else {
            out = ::open("/dev/full", O_WRONLY);
            ASSERT_GE(out, 0);
        }
        ChildProcess run(s.dir, c.args, io.dir / "err", out);
        ::close(out);
        run.write_input("IN.DAT\nR.OUT\n");
        const std::string what = (c.args.empty() ? "dialogue" : c.args[0]) + (c.closed_pipe ? " | closed" : " > /dev/full");
        EXPECT_EQ(run.wait().status, 1) << what;
        EXPECT_EQ(slurp(io.dir / "err"), c.err) << what;
        EXPECT_EQ(files_below(s.dir), std::set<std::string>{"IN.DAT"}) << what;  // the dialogue stops at its prompt
    }
}

}  // namespace
}  // namespace dorvane::testing
