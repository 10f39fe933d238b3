// The values of a test as the laboratory's deliverables give them: in SI,
// with plain names (deviator_stress_kPa rather than HALF_DEVS_kgf_cm2). Each
// member is a quantity of the table (quantities.cc: its meaning and the
// stored value it comes from); the value is that stored value converted by
// in_si, rounded to single precision. A value that cannot be formed (a
// division by zero, a reading that does not exist) is not finite.
#pragma once

#include "records/real.h"

namespace dorvane {

struct TestView;

// At one reading i of a test.
struct ReadingSi {
    Real axial_strain_pct;          // AXSTRN
    Real volumetric_strain_pct;     // VOLSTRN
    Real cell_pressure_kPa;         // SIG3UC
    Real sigma3_kPa;                // SIG3C
    Real sigma1_kPa;                // SIG1C
    Real deviator_stress_kPa;       // SIG1C - SIG3C
    Real pore_pressure_kPa;         // P.P.
    Real excess_pore_pressure_kPa;  // P.P.(i) - P.P.(1)
    Real sigma1_eff_kPa;            // SIG1EF
    Real sigma3_eff_kPa;            // SIG3EF
    Real stress_ratio;              // S1/S3
    Real s_kPa;                     // SKPA: total (S1+S3)/2
    Real s_eff_kPa;                 // SEFKPA
    Real t_kPa;                     // TKPA
    Real p_eff_kPa;                 // (SIG1EF + 2 SIG3EF) / 3
    Real q_kPa;                     // SIG1C - SIG3C
    Real skempton_A;                // excess pore pressure / change of deviator since reading 1
    Real membrane_correction_kPa;   // CMSIG1
    Real drain_correction_kPa;      // CFSIG1
    Real time_h;                    // DURATION / 60
};

// Of the specimen of a test.
struct SpecimenSi {
    Real diameter_mm;               // D
    Real height_mm;                 // H
    Real water_content_initial_pct;  // WCINL
    Real water_content_final_pct;   // WCFIN.
    Real bulk_density_Mg_m3;        // DENSBK
    Real dry_density_Mg_m3;         // DENSBK / (1 + WCINL)
    Real saturation_initial_pct;    // SATINL
    Real void_ratio_initial;        // VOIDRI
    Real void_ratio_consolidated;   // VOIDRF
    Real strain_rate_pct_per_h;     // STNRAT (mm/min) of HSOFSH, per hour
};

// The values at reading i (1..NREAD of the test); every value is NaN for
// a reading the test does not have (i = 0: no reading).
ReadingSi reading_si(const TestView& t, int i);

SpecimenSi specimen_si(const TestView& t);

}  // namespace dorvane
