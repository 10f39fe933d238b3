#include "readings/stresses.h"

namespace dorvane {

void assemble_stresses(Readings& r, int i, Real p) {
    r.SIG1UC[i] = (p / r.COR_AR[i]) + r.SIG3UC[i];
    r.SIG1C[i] = (r.SIG1UC[i] - r.CMSIG1[i]) - r.CFSIG1[i];
    r.SIG3C[i] = r.SIG3UC[i] - r.CMSIG3[i];
    r.HALF_DEVS[i] = (r.SIG1C[i] - r.SIG3C[i]) * 0.5f;
    r.TOT_ST[i] = (r.SIG1C[i] + r.SIG3C[i]) * 0.5f;
    r.EFF_NS[i] = r.TOT_ST[i] - r.PP[i];
}

}  // namespace dorvane
