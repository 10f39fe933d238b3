// The warnings a run gives about its input data file, as the exports carry
// them.
#pragma once

#include <string>
#include <vector>

namespace dorvane {

struct InputWarning {
    int line = 0;      // 1-based line of the input data file
    int column = 0;    // 1-based column, 0 when the warning names none
    std::string text;  // names the record and the field
};

struct InputWarnings {
    std::vector<InputWarning> shown;  // the first ones, as many as standard error shows
    int count = 0;                    // all of them
};

}  // namespace dorvane
