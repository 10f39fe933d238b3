// The AGS4 file of a run (--ags FILE --ags-keys KEYS.csv): each test's
// specimen, sample and location under the keys of the laboratory's sample
// register, and its results at the report's failure reading
// (triaxial_values.h); the effective-stress envelope of the run's CU and CD
// tests on each TREG row.
#pragma once

#include "export/exporter.h"

namespace dorvane::ags {

// --ags, --ags-keys, --ags-project, --ags-recipient. A register that cannot
// serve, or a date or project that cannot be written, refuses the run before
// anything is written (RunRefusal); a test of the run without a register row
// refuses its outputs at the end (Exporter::refusal): no AGS file, and the
// run's other files taken back.
extern const ExportFormat kAgsFormat;

}  // namespace dorvane::ags
