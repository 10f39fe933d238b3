// The record layouts of the summary of all tests and the envelope lines, as
// the report prints them; the writers and the tests that read reports back
// use them by name.
#pragma once

namespace dorvane::layouts {

inline constexpr char kSummaryHeadingUltimate[] =
    "(/, 1X, ' SUMMARY OF ALL TESTS:', 17X, 'AT             AT', /, 2X, 'NOTE: SIG = (S1+S3)/2 (KPA)', 7X, '  PEAK STR.      ULT. STR.   ', /, 8X, 'TAU = (S1-S3)/2 (KPA)', 7X, 'SIG    TAU      SIG    TAU', /, 36X, 28('-'))";
inline constexpr char kSummaryHeading[] =
    "(/, 1X, ' SUMMARY OF ALL TESTS:', 20X, 'AT PEAK STRENGTH ', /, 2X, 'NOTE: SIG = (S1+S3)/2 (KPA)', 7X, 'EFFECTIVE STR.   TOTAL STRESS', /, 8X, 'TAU = (S1-S3)/2 (KPA)', 7X, 'SIG    TAU      SIG    TAU', /, 36X, 28('-'))";
inline constexpr char kSummaryRow[] =
    "(34X, 6(2F7.1, 2X))";
inline constexpr char kThroughOriginCorrelation[] =
    "(/, ' COEF. OF CORRELATION FOR C = ZERO:', F10.6, F16.6)";
inline constexpr char kThroughOriginPhi[] =
    "(/, ' REGR.FORCED THRO.ORIGIN.PHI (deg):', 3X, F7.3, 5(1X, F15.3))";
inline constexpr char kOrdinaryCorrelation[] =
    "(/, ' COEF. OF COR. WITH C, COFCOR:', 6F16.6)";
inline constexpr char kOrdinaryCohesion[] =
    "(/, ' ORDINARY LINEAR REGR.COHESN (kPa):', 3X, F7.3, 5(1X, F15.3))";
inline constexpr char kOrdinaryPhi[] =
    "(22X, 'PHILRG (deg):', 3X, F7.3, 5(1X, F15.3))";
inline constexpr char kPowerCurveCorrelation[] =
    "(/, ' POWER CURVE FIT: COEF.OF COR:', 6F16.6)";
inline constexpr char kPowerCurveAconst[] =
    "(28X, 'ACONST:', 3X, F7.4, 5(1X, F15.4))";
inline constexpr char kPowerCurveBexpnt[] =
    "(28X, 'BEXPNT:', 3X, F7.4, 5(1X, F15.4))";
inline constexpr char kStrengthTableSig[] =
    "(/, ' STRENGTH FOR FOLLOWING (S1+S3)/2:', 1X, 6(F6.1, 1X))";
inline constexpr char kStrengthTableTau[] =
    "(1X, '((S1-S3)/2)F=', F6.4, '*SIG**', F6.4, ' : ', 6(F6.1, 1X))";

}  // namespace dorvane::layouts
