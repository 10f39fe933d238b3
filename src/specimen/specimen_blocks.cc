#include "specimen/specimen_blocks.h"

#include "records/run_options.h"
#include "specimen/layout_kind.h"
#include "specimen/specimen_layouts.h"

namespace dorvane {

namespace {

void write_coefficient_line(const InputFields& in, OutputUnit& rep) {
    rep.write(layouts::kCoefficientLine,
              {in.COEF01, in.COEF1M, in.COEF2M});
}

void write_sample_properties(const Run& run, const Specimen& s, OutputUnit& rep) {
    const InputFields& in = run.in;
    rep.write(layouts::kSampleProperties,
              {in.D, in.WCINL, in.PR_RG_CONS,
               in.H, s.DENSBK, s.S3IKGC,
               in.MASS, s.SATINL, in.EXTM,
               in.ALPHA, in.PCFPSD,
               in.FRACA,
               s.VOIDRI, s.VORINL});
}

void write_apparatus_constants(const Run& run, const Specimen& s, OutputUnit& rep) {
    const InputFields& in = run.in;
    rep.write(layouts::kApparatusConstants,
              {in.PR_RG_CONS, in.D, in.WCINL, s.TOP, in.WCFIN, s.DV_VINL, in.EXTM,
               run.ARAM, in.H, s.SATINL, s.MID, s.DWC, in.ALPHA, in.PM,
               in.SLFPR, s.HSOFSH, s.DENSBK, s.BOT, s.DWSPEC, in.PCFPSD,
               in.DMANR, in.ZEROM, in.ZEROLF, s.VORINL, s.LE, in.TFLPR, in.GS});
}

void write_end_of_consolidation(const Specimen& s, OutputUnit& rep) {
    rep.write(layouts::kEndOfConsolidation,
              {s.PORFIN, s.VORINL, s.DPOROS,
               s.VOIDRF, s.VOIDRI, s.DVOIDR, s.CAVITY});
}

}  // namespace

void write_specimen_blocks(const Run& run, const Specimen& sp, OutputUnit& rep) {
    if (short_layout(run)) {
        // The coefficient record came with the test only for these options.
        if (coefficients_read(run.in.SEATOP)) write_coefficient_line(run.in, rep);
        write_sample_properties(run, sp, rep);
    } else {
        write_apparatus_constants(run, sp, rep);
        write_end_of_consolidation(sp, rep);
    }
}

}  // namespace dorvane
