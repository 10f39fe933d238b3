// The inputs kept in tests/data/fuzz/ keep the contract the fuzz_cli target
// checks: through the whole command line, and held in memory as fuzz_run
// runs them.
#include <gtest/gtest.h>

#include "cli_contract.h"
#include "driver/run_program.h"
#include "program_runner.h"

namespace dorvane::testing {
namespace {

TEST(FuzzRegressions, KeptInputsKeepTheContract) {
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(DORVANE_TEST_DATA) / "fuzz")) {
        if (entry.path().extension() != ".dat") continue;
        ++inputs;
        const std::string name = entry.path().filename().string();
        Scratch s;
        fs::copy(entry.path(), s.dir / "IN.DAT");
        const int status = run_program(s.dir, fuzzing::kEveryOutput).status;
        const int explain_status = run_program(s.dir, fuzzing::kExplain).status;
        EXPECT_EQ(fuzzing::broken_contract(s.dir, status, explain_status), "") << name;

        std::string report, error;
        const int in_memory = run_in_memory(slurp(entry.path()), report, &error);
        EXPECT_EQ(in_memory, status) << name;
        EXPECT_EQ(report.rfind(" *** REPORT.OUT   :  INPUT.DAT    RUN ON DORVANE OF 6 July 2006 ***\r\n", 0), 0u) << name;
    }
    EXPECT_GT(inputs, 0) << "no input found in tests/data/fuzz";
}

}  // namespace
}  // namespace dorvane::testing
