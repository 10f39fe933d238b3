#include "plot/test_facts.h"

#include "export/export_columns.h"
#include "readings/reading_index.h"

namespace dorvane::plot {

namespace {

// Some reading differs from the first.
bool changes(const ReadingArray& a, int rows) {
    for (int i = 2; i <= rows; ++i)
        if (a[i].v != a[1].v) return true;
    return false;
}

}  // namespace

TestFacts test_facts(const TestView& t, TestType type) {
    TestFacts f;
    f.type = type;
    const int rows = reading_rows(t.sp.NREAD);
    f.pore_pressure_measured = changes(t.rd.PP, rows);
    f.volume_measured = changes(t.rd.VOLSTRN, rows);
    f.max_deviator = criterion_reading(t, Criterion::MaxDeviator);
    f.max_stress_ratio = criterion_reading(t, Criterion::MaxStressRatio);
    if (ultimate_reported(t.run) && t.rd.IEND >= 1 && t.rd.IEND <= rows) f.ultimate = t.rd.IEND;
    f.si.reserve(static_cast<size_t>(rows));
    for (int i = 1; i <= rows; ++i) f.si.push_back(reading_si(t, i));
    return f;
}

}  // namespace dorvane::plot
