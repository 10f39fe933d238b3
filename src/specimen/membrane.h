// The rubber membrane around the specimen carries part of the load: its
// correction is taken off the principal stresses. Before shearing the
// membrane acts on the whole specimen as a shell (MEMC1, MEMC3 scale it);
// once a shear plane has formed, it also resists the slide along the plane
// (CLR1, CLR3 split that part into its SIG1 and SIG3 shares).
#pragma once

#include "records/run_state.h"
#include "specimen/specimen.h"

namespace dorvane {

// MEMC1 and MEMC3 from the membrane's stiffness EXTM and perimeter PM and
// the specimen at set-up (AREAINL already derived).
void membrane_shell_scales(const InputFields& in, Specimen& s);

// CLR1 and CLR3 for the plane at angle alpha (radians) to the horizontal,
// from the test's angle PHIPL; TANALF already derived.
void shear_plane_membrane_factors(Real alpha, Specimen& s);

// The shell correction of one reading, kgf/cm2: e0 the axial strain from
// the initial height, eb with the bedding added, ev the volumetric strain,
// k the ratio (1 - e0) / (1 - eb).
struct ShellCorrection {
    Real sig1;  // CMS1DS
    Real sig3;  // CMS3DS
};
ShellCorrection whole_specimen_membrane(const Specimen& sp, Real e0, Real eb, Real ev, Real k);

// The comparison correction BHMEM of a reading: the membrane stiffness over
// the corrected area COR_AR at axial strain EPSAX.
Real comparison_membrane(const InputFields& in, Real epsax, Real area);

// The membrane's friction factor along the plane at cell pressure sig3uc
// (kgf/cm2), kept for the last pressure asked: the pressure seldom changes
// within a test, and its logarithm is the dearest step of a plane reading.
class PlaneFriction {
public:
    Real at(Real sig3uc);

private:
    bool known_ = false;
    float sig3uc_ = 0.0f;  // compared bit for bit: -0 and NaN are values of their own
    Real factor_;
};

// The correction along the shear plane of one reading, kgf/cm2: fm the
// friction factor at its cell pressure, sa the slide, dj the diameter of
// the reference section, area the overlap.
struct PlaneCorrection {
    Real sig1;   // CMS1LR
    Real sig3;   // CMS3LR
    Real total;  // CMDELR, their sum
};
PlaneCorrection shear_plane_membrane(const Run& run, const Specimen& sp, Real fm, Real sa, Real dj, Real area);

}  // namespace dorvane
