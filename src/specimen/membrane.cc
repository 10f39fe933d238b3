#include "specimen/membrane.h"

#include <cmath>
#include <cstdint>

#include "platform/std_compat.h"
#include "records/portable_math.h"

namespace dorvane {

namespace {

// The shear-plane factors never see an angle below about 10 degrees.
constexpr float kMinPlaneAngle = 0.1747f;

}  // namespace

void membrane_shell_scales(const InputFields& in, Specimen& s) {
    s.MEMC1 = (in.PM * in.EXTM) / (s.AREAINL * 1.5f);
    s.MEMC3 = in.EXTM / (in.D * 0.75f);
}

void shear_plane_membrane_factors(Real alpha, Specimen& s) {
    Real d = alpha - s.PHIPL;
    if (d - kMinPlaneAngle < 0.0) d = kMinPlaneAngle;
    Real cd = 1.0f / math::tan(static_cast<double>(d));
    Real ca = 1.0f / s.TANALF;
    Real ca2 = ca * ca;
    s.CLR3 = ca2 * 0.614f;
    s.CLR1 = ((cd * ca + 1.0f) - ca2) * 0.614f;
}

ShellCorrection whole_specimen_membrane(const Specimen& sp, Real e0, Real eb, Real ev, Real k) {
    // w: the volume as a fraction of the initial one; d: the diameter's.
    const Real w = ev + 1.0f;
    const Real d = std::sqrt(w / (1.0f - e0));
    ShellCorrection c;
    c.sig1 = (((((eb * 2.0f) + 1.0f) - d) * sp.MEMC1) / w) * k;
    c.sig3 = ((((eb + 2.0f) - (d * 2.0f)) * sp.MEMC3) / w) * k;
    return c;
}

Real comparison_membrane(const InputFields& in, Real epsax, Real area) {
    // Its own rounded pi, not the run's.
    return (((in.D * 3.1416f) * in.EXTM) * epsax) / area;
}

Real PlaneFriction::at(Real sig3uc) {
    if (!known_ || bit_cast<uint32_t>(sig3uc.v) != bit_cast<uint32_t>(sig3uc_)) {
        // The membrane's friction factor grows with the log of the cell pressure.
        factor_ = (math::log(sig3uc * 10.0f) * 0.2263f) + 0.0143f;
        sig3uc_ = sig3uc.v;
        known_ = true;
    }
    return factor_;
}

PlaneCorrection shear_plane_membrane(const Run& run, const Specimen& sp, Real fm, Real sa, Real dj, Real area) {
    const Real along = (std::sqrt(((fm * run.in.EXTM) * sa) * sp.SINALF) * (dj * run.PI)) / (sp.COSALF * area);
    PlaneCorrection c;
    c.sig1 = sp.CLR1 * along;
    c.sig3 = sp.CLR3 * along;
    c.total = c.sig1 + c.sig3;
    return c;
}

}  // namespace dorvane
