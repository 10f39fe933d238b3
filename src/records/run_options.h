// The options of the input data file, each taken in one place. An option is
// a code compared for exact equality: a NaN matches no value and takes the
// branch of "any other value".
#pragma once

#include "records/real.h"
#include "records/run_state.h"

namespace dorvane {

// Report option (REPOPT): 7 and 9 the stress path table, 8 no per-test
// report, any other value the full report; 9 also determines the ultimate
// reading and stores it as the second result set of the envelopes.
enum class TestReportForm { Full, StressPath, None };

inline TestReportForm test_report_form(Real repopt) {
    if (repopt.v == 7.0f || repopt.v == 9.0f) return TestReportForm::StressPath;
    if (repopt.v == 8.0f) return TestReportForm::None;
    return TestReportForm::Full;
}

inline bool ultimate_reading_option(Real repopt) { return repopt.v == 9.0f; }

// Regression option (REGOPT, PARREG truncated): which envelope fits it
// selects. 1 through the origin; 2 ordinary; 3 both; 4 through the origin
// and the power curve; 5 all three.
struct EnvelopeFits {
    bool through_origin = false;  // COFZRC, PHIZRC
    bool ordinary = false;        // COFCOR, COHESN, PHILRG
    bool power_curve = false;     // COFCOR of the logarithms, ACONST, BEXPNT, strength table
};

inline EnvelopeFits fits_selected(int regopt) {
    const int o = regopt;
    return {o == 1 || o == 3 || o == 4 || o == 5, o == 2 || o == 3 || o == 5, o == 4 || o == 5};
}

// The fits the end of the run made: all tests' pairs are fitted for two or
// more tests and a positive regression option.
struct FitsRun : EnvelopeFits {
    bool any = false;  // the summary of all tests
};

inline FitsRun fits_run(const Run& run) {
    FitsRun f;
    f.any = run.NTEST > 1 && run.REGOPT > 0;
    if (f.any) static_cast<EnvelopeFits&>(f) = fits_selected(run.REGOPT);
    return f;
}

// Seating option (SEATOP): 1 and 2 correct the strain dial for seating; 2
// and 3 read the coefficient record of the short layout.
inline bool seating_corrected(Real seatop) { return seatop.v == 1.0f || seatop.v == 2.0f; }
inline bool coefficients_read(Real seatop) { return seatop.v == 2.0f || seatop.v == 3.0f; }

}  // namespace dorvane
