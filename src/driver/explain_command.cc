#include "driver/explain_command.h"

#include <cstdio>

#include "driver/test_loop.h"
#include "records/files.h"

namespace dorvane {

ExplainOutcome explain_input(InputUnit& in, int only_test, const std::function<void(std::string_view)>& out) {
    return explain_records(in, only_test, out,
                           [](Run& run, InputUnit& unit, OutputUnit& report) { run_tests(run, unit, report); });
}

int explain_file(const std::string& path, int only_test) {
    std::FILE* file = nullptr;
    ExplainOutcome outcome;
    try {
        file = open_input_file(path);
        InputUnit in(5, absolute_name(path), file);
        outcome = explain_input(in, only_test, [](std::string_view s) { std::fwrite(s.data(), 1, s.size(), stdout); });
    } catch (const RunError& e) {
        outcome.error = e;
    }
    if (file) std::fclose(file);
    std::fflush(stdout);
    if (outcome.error) {
        std::fprintf(stderr, "%s\n", outcome.error->line().c_str());
        return 1;
    }
    if (only_test > outcome.tests) {
        std::fprintf(stderr, "dorvane: --explain-test %d: the file holds %d test%s\n", only_test, outcome.tests,
                     outcome.tests == 1 ? "" : "s");
        return 2;
    }
    return outcome.warnings > 0 ? 3 : 0;
}

}  // namespace dorvane
