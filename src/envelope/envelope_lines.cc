// The summary of all tests and the envelope lines of each pass.
#include "envelope/envelope_layouts.h"
#include "envelope/envelope_routine.h"
#include "records/output_unit.h"
#include "records/run_options.h"

namespace dorvane {

namespace {

void write_summary(const AllTestsTable& sig, const AllTestsTable& tau, int n, Real repopt,
                   OutputUnit& rep) {
    if (ultimate_reading_option(repopt)) {
        // Result set 2 is the ultimate state.
        rep.write(layouts::kSummaryHeadingUltimate);
    } else {
        // Result set 2 is total stress at failure.
        rep.write(layouts::kSummaryHeading);
    }
    for (int i = 1; i <= n; ++i) {
        rep.write(layouts::kSummaryRow,
                  {sig.at(i, 1), tau.at(i, 1), sig.at(i, 2), tau.at(i, 2)});
    }
}

void write_through_origin(const Envelope& env, OutputUnit& rep) {
    rep.write(layouts::kThroughOriginCorrelation,
              {env.COFZRC[1], env.COFZRC[2]});
    rep.write(layouts::kThroughOriginPhi,
              {env.PHIZRC[1], env.PHIZRC[2]});
}

void write_ordinary_linear(const Envelope& env, OutputUnit& rep) {
    rep.write(layouts::kOrdinaryCorrelation, {env.COFCOR[1], env.COFCOR[2]});
    rep.write(layouts::kOrdinaryCohesion,
              {env.COHESN[1], env.COHESN[2]});
    rep.write(layouts::kOrdinaryPhi, {env.PHILRG[1], env.PHILRG[2]});
}

void write_power_curve(const Envelope& env, OutputUnit& rep) {
    rep.write(layouts::kPowerCurveCorrelation, {env.COFCOR[1], env.COFCOR[2]});
    rep.write(layouts::kPowerCurveAconst, {env.ACONST[1], env.ACONST[2]});
    rep.write(layouts::kPowerCurveBexpnt, {env.BEXPNT[1], env.BEXPNT[2]});
}

void write_strength_table(const Envelope& env, OutputUnit& rep) {
    rep.write(layouts::kStrengthTableSig,
              {env.SIGFOL[1], env.SIGFOL[2], env.SIGFOL[3], env.SIGFOL[4], env.SIGFOL[5]});
    rep.write(layouts::kStrengthTableTau,
              {env.ACONST[1], env.BEXPNT[1], env.TAUFOL[1], env.TAUFOL[2], env.TAUFOL[3],
               env.TAUFOL[4], env.TAUFOL[5]});
}

}  // namespace

void write_envelope_lines(const AllTestsTable& sig, const AllTestsTable& tau, int n,
                          int regopt, Real repopt, const Envelope& env, OutputUnit& rep) {
    if (env.KPASS == EnvelopePass::PowerCurve) {
        write_power_curve(env, rep);
        write_strength_table(env, rep);
        return;
    }
    write_summary(sig, tau, n, repopt, rep);
    const EnvelopeFits fits = fits_selected(regopt);
    if (fits.through_origin) write_through_origin(env, rep);
    if (fits.ordinary) write_ordinary_linear(env, rep);
}

void envelope_routine(const AllTestsTable& sig, const AllTestsTable& tau, int n,
                      const Run& run, Envelope& env, OutputUnit& rep) {
    fit_envelopes(sig, tau, n, run.REGOPT, run.PI, env);
    write_envelope_lines(sig, tau, n, run.REGOPT, run.in.REPOPT, env, rep);
}

}  // namespace dorvane
