#include "report/result_lines.h"

#include "readings/reading_index.h"
#include "records/run_options.h"
#include "records/units.h"
#include "report/layouts.h"

namespace dorvane {

void write_full_result_lines(const Run& run, const Specimen& sp, const Readings& rd,
                             OutputUnit& rep) {
    rep.write(layouts::kTimeToFailureLine, {rd.TCFAIL});

    // The bedding and seating lengths also in thousandths of an inch.
    rep.write(layouts::kBeddingLines,
              {sp.BEDDING, sp.BEDSNP, run.in.FRACA, sp.ASTNIN, sp.BEDDING / kCmPerDialDivision, rd.BEDPER,
               sp.PERBED});
    rep.write(layouts::kSeatingLines,
              {sp.SEATING, sp.STGSTN, sp.SEATING / kCmPerDialDivision, rd.STGPER});

    // DELTAS of the last reading: 0 when it took no failure plane into account.
    const Real delta_at_end = rd.DELTAS[reading_index(sp.NREAD)];
    rep.write(layouts::kKfLine,
              {rd.KF, run.in.TESTNO, delta_at_end, sp.DWSPEC, rd.PPRAT});
}

void write_stress_path_result_lines(const Run& run, const Specimen&, const Readings& rd,
                                    OutputUnit& rep) {
    rep.write(layouts::kStressPathFailureLine,
              {rd.TCFAIL, rd.DVDH});
    rep.write(layouts::kDvDuLine,
              {rd.DVDU});
    if (seating_corrected(run.in.SEATOP)) {
        rep.write(layouts::kSeatingCorrectionLine,
                  {rd.SEATCOR, rd.GRDPRS[reading_index(rd.IGMAX)]});
    }
}

}  // namespace dorvane
