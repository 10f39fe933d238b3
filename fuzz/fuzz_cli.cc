// The whole command line on an input file, in a folder of its own: the
// report with every export and chart, then --explain. Any bytes must keep
// the contract of cli_contract.h (statuses, a valid JSON document stating
// the run's status, a page that ends, UTF-8 CSV files).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "cli_contract.h"
#include "app/cli.h"

namespace {

namespace fs = std::filesystem;

int run(const std::vector<std::string>& args) {
    std::vector<std::string> words{"dorvane"};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    return dorvane::run_command_line(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char name[] = "/tmp/dorvane-fuzz-cli-XXXXXX";
    if (!mkdtemp(name) || chdir(name) != 0) std::abort();
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();  // the explanation
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const auto& entry : fs::directory_iterator(fs::current_path())) fs::remove_all(entry.path());
    std::FILE* in = std::fopen("IN.DAT", "wb");
    if (!in || std::fwrite(data, 1, size, in) != size || std::fclose(in) != 0) std::abort();
    const int status = run(dorvane::fuzzing::kEveryOutput);
    const int explain_status = run(dorvane::fuzzing::kExplain);
    const std::string broken = dorvane::fuzzing::broken_contract(fs::current_path(), status, explain_status);
    if (!broken.empty()) {
        std::fprintf(stderr, "contract broken: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
