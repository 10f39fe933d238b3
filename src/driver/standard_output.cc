#include "driver/standard_output.h"

#include <sys/stat.h>

#include <cstdio>
#include <iostream>

#include "records/run_error.h"

namespace dorvane {

bool standard_output_is_pipe() {
    struct stat st;
    return ::fstat(fileno(stdout), &st) == 0 && (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode));
}

int checked_standard_output(int status) {
    std::cout.flush();
    const bool failed = std::fflush(stdout) != 0 || std::ferror(stdout) || std::cout.fail();
    if (!failed || status == 1) return status;
    if (!standard_output_is_pipe())
        std::fprintf(stderr, "%s\n", RunError{38, kConsoleUnit, kConsoleName}.line().c_str());
    return 1;
}

}  // namespace dorvane
