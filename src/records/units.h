// The conversions between the laboratory's units, as the single-precision
// values the evaluation has always used (not the exact factors: 1 psi is
// 0.070307 kgf/cm2, 1 kgf/cm2 is 98.0665 kPa). Every report digit depends on
// these values and on their being floats: write x * kCmPerDialDivision,
// never a double literal.
#pragma once

namespace dorvane {

// One division of the dial gauges (strain dial, diameter dials), 0.001 in.
constexpr float kCmPerDialDivision = 0.00254f;
constexpr float kMmPerDialDivision = 0.0254f;

// Cell pressures read in psi.
constexpr float kKgfCm2PerPsi = 0.0703f;

// Stresses in kPa (the stress path table and the envelopes).
constexpr float kKpaPerKgfCm2 = 98.07f;

}  // namespace dorvane
