// The membrane's friction factor on the shear plane, kept for the last cell
// pressure: a pressure that changes within a test must never get the
// factor of the one before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/std_compat.h"
#include "records/portable_math.h"
#include "specimen/membrane.h"

namespace dorvane {
namespace {

uint32_t bits(Real r) { return bit_cast<uint32_t>(r.v); }

TEST(PlaneFriction, EachPressureGetsItsOwnFactorWhateverCameBefore) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    PlaneFriction friction;
    for (float sig3uc : {1.06f, 1.06f, 2.12f, 1.06f, 0.0f, -0.0f, 0.0f, nan, nan, 4.24f}) {
        const Real expected = (math::log(Real(sig3uc) * 10.0f) * 0.2263f) + 0.0143f;
        EXPECT_EQ(bits(friction.at(sig3uc)), bits(expected)) << sig3uc;
    }
}

}  // namespace
}  // namespace dorvane
