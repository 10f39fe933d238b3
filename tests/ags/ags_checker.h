// The AGS4 checker of tools/ags4-check run on files, for the tests that
// hold what the program writes to it.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "standard_dictionary.h"

namespace dorvane::ags::testing {

// The checker's findings on the files, one line each ("" for none); nothing
// when it cannot run here (why: in reason). scratch receives its errors.
inline std::optional<std::string> checker_findings(const std::filesystem::path& scratch,
                                                   const std::vector<std::filesystem::path>& files,
                                                   std::string& reason) {
    const std::filesystem::path checker = kAgsCheckFolder / "check-ags";
    if (!std::filesystem::exists(checker)) {
        reason = "no AGS4 checker at " + checker.string();
        return std::nullopt;
    }
    const std::filesystem::path errors = scratch / "checker.err";
    std::string command = "'";
    command.append(checker.string()).append("'");
    for (const std::filesystem::path& f : files) command.append(" '").append(f.string()).append("'");
    command.append(" 2>'").append(errors.string()).append("'");
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char block[4096];
    for (size_t n; (n = fread(block, 1, sizeof block, pipe)) > 0;) out.append(block, n);
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 2) {
        std::ifstream f(errors, std::ios::binary);
        reason = "the AGS4 checker cannot run here: ";
        reason.append(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        return std::nullopt;
    }
    return out;
}

}  // namespace dorvane::ags::testing
