// Options of a run that every export reads and that write no file of their
// own: --test-type. The report never changes with them.
#pragma once

#include <optional>

#include "export/exporter.h"
#include "summary/test_type.h"

namespace dorvane {

// --test-type UU|CU|CD: the type of every test of the run in the exports
// (otherwise each test's own, summary/test_type.h). A make() reads it with
// chosen_test_type.
extern const ExportFormat kSeriesOptions;

// The type --test-type sets; none when it is not given.
std::optional<TestType> chosen_test_type(const FormatOptions& given);

}  // namespace dorvane
