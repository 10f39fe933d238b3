// The record layouts of the per-test report lines and table rows, as the
// report prints them; the writers and the tests that read reports back use
// them by name.
#pragma once

namespace dorvane::layouts {

inline constexpr char kReadingsTableRow[] =
    "(F7.2, F9.1, F7.2, F9.3, F7.1, 3F7.1, F7.3, F9.3, 3F8.3, F9.2, F7.2, F7.3)";
inline constexpr char kTable2Row[] =
    "(F7.3, 2F8.3, F7.3, F7.2, F8.3, F9.3, F8.3, 6F8.3, F7.3, F5.2, F8.2)";
inline constexpr char kStressPathRow[] =
    "(F7.1, F10.2, F10.3, F11.2, 3F10.1)";
inline constexpr char kTimeToFailureLine[] =
    "(/, ' TIME TO FAILURE =', F7.2, ' HOURS', /)";
inline constexpr char kBeddingLines[] =
    "(/, ' BEDDING=', F7.4, ' CM', 15X, 'BEDDING (AS APPARENT STRAIN   =', F5.2, '%', 4X, 'FRACA=', F8.5, 4X, 'INL. AXL. STRN.=', F5.2, ' %', /, 8X, '=', F6.1, ' 1/1000 IN', 9X, 'BEDDING (% OF CORRECTED STRAIN)  =', F6.1, ' %', 2X, 'BEDDING (% OF INITIAL AXL. STRN.)=', F5.1, ' %', /)";
inline constexpr char kSeatingLines[] =
    "(/, ' SEATING=', F7.4, ' CM', 15X, 'SEATING (AS APPARENT STRAIN   =', F5.2, ' %', /, 8X, '=', F6.1, ' 1/1000 IN', 9X, 'SEATING (% OF CORRECTED STRAIN)  =', F6.1, ' %', /)";
inline constexpr char kKfLine[] =
    "(/, ' KF=', I3, 10X, 'TEST NO:', F5.2, 10X, 'DELTA AT END=', F5.2, ' %', 10X, 'COL. 3/21: DWSPEC=', F6.2, ' G', 8X, 'RAT.MX.PP/PRES.TO SAT.=', F5.2)";
inline constexpr char kStressPathFailureLine[] =
    "(/, ' ********     TIME TO FAILURE =', F6.2, ' HOURS; DV/DH AT FAILURE =', F5.2)";
inline constexpr char kDvDuLine[] =
    "(/, '                                         DV/DU AT END OF TEST =', F5.2, /)";
inline constexpr char kSeatingCorrectionLine[] =
    "('              MAX.SEATING COR.=', F6.1, ' DIVS.;      MAX. GRDPRS =', F6.3)";
inline constexpr char kTableARow[] =
    "(F9.3, F7.2, F9.3, F7.3, F8.3, F9.3, F7.2, F7.1, F9.1, F16.2, F8.1, F8.1, F8.3, F9.5, F8.4)";
inline constexpr char kTableBRow[] =
    "(F8.2, F8.2, F8.1, F8.2, F9.4, F7.2, F8.2, F8.1, F8.1, F8.3, 4F8.2, F10.7, F7.3)";
inline constexpr char kTableCRow[] =
    "(F8.2, F16.2, F7.0, F9.1, F8.2, 2F8.1, F8.2, F8.2, F9.1, 3F8.3, F7.3, F9.3)";
inline constexpr char kTableDRow[] =
    "(F9.3, F6.1, F9.1, F8.1, F9.3, F7.3, F8.3, F16.1, F9.3, F7.2, F9.4, F9.6, F6.2)";

}  // namespace dorvane::layouts
