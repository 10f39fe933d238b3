// --explain: the input explainer walking a file the way a run reads it
// (the driver's own test loop).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "explain/explain_input.h"

namespace dorvane {

// The records of in explained through out, read by the run's test loop.
ExplainOutcome explain_input(InputUnit& in, int only_test, const std::function<void(std::string_view)>& out);

// The file at path explained on standard output; a run-time error line on
// standard error as a run gives it. Exit status: 1 a run-time error, 2
// only_test beyond the file's last test, 3 warnings were given, 0 none
// (notes do not count).
int explain_file(const std::string& path, int only_test);

}  // namespace dorvane
