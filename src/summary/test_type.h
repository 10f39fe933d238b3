// The type of a triaxial test: unconsolidated undrained (UU), consolidated
// undrained (CU) or consolidated drained (CD).
#pragma once

#include <optional>
#include <string_view>

#include "quantities/quantities.h"

namespace dorvane {

enum class TestType : unsigned char { UU, CU, CD };

std::string_view test_type_name(TestType type);  // "UU", "CU", "CD"
// The type a name gives ("UU", "CU", "CD", exactly); none for any other.
std::optional<TestType> test_type_named(std::string_view name);

// How far the volumetric strain (VOLSTRN, %) must move from that of the
// first reading for the test to count as drained: a few divisions of a
// volume gauge on a small specimen. The volume of an undrained test worked
// out from the cell fluid (volume option 0) scatters by a few hundredths of
// a percent; a drained test moves by whole percents.
constexpr float kDrainedVolumetricStrainPct = 0.2f;

// The type the test's data give: CU when its KCU switch is on (1 or more);
// otherwise CD when its volumetric strain at some reading lies more than
// kDrainedVolumetricStrainPct from that at reading 1 (a non-finite strain
// does not count), UU when it does not.
TestType measured_test_type(const TestView& t);

// The type chosen for the whole run (--test-type) when there is one, else
// the measured type.
TestType test_type_of(const TestView& t, std::optional<TestType> chosen);

}  // namespace dorvane
