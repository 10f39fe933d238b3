#include "readings/shear_plane.h"

#include <cmath>

#include "readings/filter_paper.h"
#include "readings/stresses.h"
#include "records/portable_math.h"
#include "specimen/membrane.h"

namespace dorvane {

namespace {

// Relative displacement along the plane since the reference reading j, as
// an axial strain: the volume change moves the ends apart too.
Real slide_strain(const Specimen& sp, const Readings& r, int i, int j) {
    return ((((r.EPSVOL[i] - r.EPSVOL[j]) * 0.5f) * sp.VOLSOS) / ((sp.HSOFSH * r.COR_AR[j]) * 1.5f)) +
           (r.EPSAX[i] - r.EPSAX[j]);
}

// The area that carries the load: the overlap of two circles of diameter dj
// whose centres are sa / TANALF apart; ERRAC compares the simple formula.
void overlap_area(const Run& run, const Specimen& sp, Readings& r, int i, int j, Real dj, Real sa) {
    const Real theta = math::acos(sa / (sp.TANALF * dj)) * 2.0f;
    r.COR_AR[i] = ((theta - math::sin(theta)) * r.COR_AR[j]) / run.PI;
    const Real as = r.COR_AR[j] - ((dj * sa) / sp.TANALF);
    r.ERRAC[i] = ((as - r.COR_AR[i]) * 100.0f) / r.COR_AR[i];
}

// Membrane corrections: the shell's frozen at the reference reading, plus
// the part along the plane.
void membrane_on_plane(const Run& run, const Specimen& sp, Readings& r, int i, int j, Real dj, Real sa) {
    const PlaneCorrection plane =
        shear_plane_membrane(run, sp, r.plane_friction.at(r.SIG3UC[i]), sa, dj, r.COR_AR[i]);
    r.CMS1LR[i] = plane.sig1;
    r.CMS3LR[i] = plane.sig3;
    r.CMDELR[i] = plane.total;
    r.CMS1DS[i] = r.CMS1DS[j];
    r.CMS3DS[i] = r.CMS3DS[j];
    r.CMSIG1[i] = r.CMS1DS[i] + r.CMS1LR[i];
    r.CMSIG3[i] = r.CMS3DS[i] - r.CMS3LR[i];
    r.CMDEDS[i] = r.CMDEDS[j];
}

// Side drains along the plane: mobilised by the slide, no upper limit.
void side_drains_on_plane(const Run& run, const Specimen& sp, Readings& r, int i, int j, Real delta) {
    const InputFields& in = run.in;
    const Real m = filter_paper_mobilisation(sp, delta);
    const Real f = (m * (in.ACTKFP / 0.18f)) * 0.18f;
    r.CFS1DS[i] = r.CFSIG1[j];
    r.CFS1LR[i] = (in.PCFPSD * f) / r.COR_AR[i];
    r.CFSIG1[i] = r.CFS1DS[i] + r.CFS1LR[i];
}

}  // namespace

void reduce_on_shear_plane(const Run& run, const Specimen& sp, Readings& r, int i, Real p) {
    r.KPLANE = r.KPLANE + 1;
    const int j = r.JREF;  // I - KPLANE while the plane readings run to the end

    const Real delta = slide_strain(sp, r, i, j);
    const Real dj = std::sqrt(r.COR_AR[j] * 1.273f);
    const Real sa = sp.HSOFSH * delta;
    overlap_area(run, sp, r, i, j, dj, sa);
    membrane_on_plane(run, sp, r, i, j, dj, sa);
    side_drains_on_plane(run, sp, r, i, j, delta);
    r.DELTAS[i] = delta * 100.0f;

    // BHMEM is that of the reference reading: plane readings leave it alone.
    const Real cm = r.CMSIG1[i] - r.CMSIG3[i];
    r.ERMCBH[i] = (((r.BHMEM + 0.0422f) - cm) * 100.0f) / cm;

    assemble_stresses(r, i, p);

    // Not guarded: a zero deviator gives non-finite percentages.
    r.PERCMB[i] = (cm * 50.0f) / r.HALF_DEVS[i];
    r.PERCSD[i] = (r.CFSIG1[i] * 50.0f) / r.HALF_DEVS[i];
}

}  // namespace dorvane
