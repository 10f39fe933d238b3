#include "readings/readings.h"

namespace dorvane {

void clear_reduction_state(Readings& r) {
    r.KPLANE = 0;
    r.KFSRCH = 0;
    r.KGSCAN = 0;
    r.NRDVT = 0.0f;
    r.NRDVP = 0.0f;
    r.DIALCR = 0.0f;
    r.VLEAK = 0.0f;
    r.THOURS = 0.0f;
    r.JREF = 0;
}

RunningValues running_values(const Readings& r) {
    return {r.KPLANE, r.KFSRCH, r.KGSCAN, r.JREF, r.NRDVT, r.NRDVP, r.DIALCR, r.VLEAK, r.THOURS, r.BHMEM};
}

void restore_running_values(Readings& r, const RunningValues& v) {
    r.KPLANE = v.KPLANE;
    r.KFSRCH = v.KFSRCH;
    r.KGSCAN = v.KGSCAN;
    r.JREF = v.JREF;
    r.NRDVT = v.NRDVT;
    r.NRDVP = v.NRDVP;
    r.DIALCR = v.DIALCR;
    r.VLEAK = v.VLEAK;
    r.THOURS = v.THOURS;
    r.BHMEM = v.BHMEM;
}

}  // namespace dorvane
