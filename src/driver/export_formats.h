// The output formats a run can write besides its report, in the order their
// options appear in --help and their files are written.
#pragma once

#include <span>

#include "export/exporter.h"

namespace dorvane {

std::span<const ExportFormat* const> export_formats();

}  // namespace dorvane
