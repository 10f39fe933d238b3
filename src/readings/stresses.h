// The principal stresses of a reading once its area, cell pressure and
// corrections are known: the last step of both reductions (as a whole
// specimen and on the shear plane).
#pragma once

#include "readings/readings.h"

namespace dorvane {

// From the axial load p on the corrected area COR_AR, the cell pressure
// SIG3UC, the membrane corrections CMSIG1 and CMSIG3, the side-drain
// correction CFSIG1 and the pore pressure P.P. of reading i: SIG1UC, SIG1C,
// SIG3C, .5(DEVS), TOT_ST and EFF_NS.
void assemble_stresses(Readings& r, int i, Real p);

}  // namespace dorvane
