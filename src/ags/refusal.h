// Why the AGS file of a run cannot be written, as one line for the user
// (without the program's name): a fault of the sample register or of the
// run's settings, found before the file is written.
#pragma once

#include <stdexcept>

namespace dorvane::ags {

struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace dorvane::ags
