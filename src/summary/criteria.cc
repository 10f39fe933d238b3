#include "summary/criteria.h"

#include <cmath>

#include "readings/reading_index.h"

namespace dorvane {

std::string_view criterion_name(Criterion c) {
    return c == Criterion::MaxDeviator ? "max_deviator" : "max_stress_ratio";
}

namespace {

int largest_stress_ratio(const Readings& rd, int nread) {
    int best = 0;
    for (int i = 1; i <= reading_rows(nread); ++i) {
        if (!(rd.SIG3EF[i].v > 0.0f) || !std::isfinite(rd.S1_S3[i].v)) continue;
        if (best == 0 || rd.S1_S3[i].v > rd.S1_S3[best].v) best = i;  // strictly: the first one stays
    }
    return best;
}

}  // namespace

int criterion_reading(const TestView& t, Criterion c) {
    if (c == Criterion::MaxDeviator) return reading_index(t.rd.IFAIL);
    return largest_stress_ratio(t.rd, t.sp.NREAD);
}

}  // namespace dorvane
