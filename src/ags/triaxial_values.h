// A test's results in its AGS rows: the specimen and the values at the
// report's failure reading (the largest deviator stress), in the units of
// the AGS headings, taken from the deliverables' summary (summary/) so that
// the AGS file says what summary.csv says.
#pragma once

#include <string>
#include <string_view>

#include "ags/triaxial_file.h"
#include "summary/summary.h"

namespace dorvane::ags {

// The type of the deliverables (UU, CU, CD) that an AGS test type stands
// for: a total-stress type UU, a drained effective-stress type CD, any
// other effective-stress type CU. The envelope of the file's TREG rows is
// fitted over the tests so typed.
TestType deliverables_type(std::string_view ags_type);

// A water content (%, TYPE X) as laboratories report it: to 0.1 % below
// 10 %, to the whole percent from there; empty when not finite.
std::string water_content_text(double percent);

// Strain (%) at half the peak deviator stress up to the failure reading,
// interpolated between the readings on either side, and the secant modulus
// there (MPa); NaN when the test has no such point.
struct HalfPeak {
    double strain_pct;
    double modulus_MPa;
};
HalfPeak half_peak(const TestView& t, int failure_reading);

// Fills the rows of the test (add_test's) from the test; drained tells
// whether the file's type for it drains (TRET_STV is for drained tests
// only). Title lines fill SPEC_DESC and the specimen's remarks where the
// register gives none.
void set_test_values(TriaxialFile::TestRows& rows, const TestView& t, TestType type, bool drained);

}  // namespace dorvane::ags
