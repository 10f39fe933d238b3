// The failure criteria of the deliverables: the report's failure reading
// (largest (S1-S3)/2) and the largest principal stress ratio.
#pragma once

#include <string_view>

#include "quantities/quantities.h"

namespace dorvane {

enum class Criterion : unsigned char { MaxDeviator, MaxStressRatio };

// Both, in the order of the outputs.
inline constexpr Criterion kCriteria[] = {Criterion::MaxDeviator, Criterion::MaxStressRatio};

std::string_view criterion_name(Criterion c);  // "max_deviator", "max_stress_ratio"

// The reading of the criterion, 0 when there is none:
// - max_deviator: IFAIL (0 for a test without readings);
// - max_stress_ratio: the first reading of the largest finite S1/S3 among
//   the readings whose SIG3EF is above 0 (S1/S3 of 1, 3, 3, 2 -> reading 2).
int criterion_reading(const TestView& t, Criterion c);

}  // namespace dorvane
