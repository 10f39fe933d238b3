// The end-of-run step: the envelope routine over all tests.
#include <cmath>

#include "envelope/envelope.h"
#include "envelope/envelope_routine.h"
#include "records/portable_math.h"
#include "records/run_options.h"

namespace dorvane {

namespace {

AllTestsTable natural_logs(const AllTestsTable& t, int n) {
    AllTestsTable l;
    for (int k = 1; k <= n && k <= kMaxTests; ++k) {
        for (int j = 1; j <= 2; ++j) l.cell[k][j] = math::log(static_cast<double>(t.cell[k][j]));
    }
    l.beyond = math::log(static_cast<double>(t.beyond));
    return l;
}

// The passes of the routine over rows 1..n; their lines go to rep when given.
void envelope_passes(const Run& run, int n, Envelope& env, OutputUnit* rep) {
    const auto pass = [&](const AllTestsTable& sig, const AllTestsTable& tau) {
        if (rep) envelope_routine(sig, tau, n, run, env, *rep);
        else fit_envelopes(sig, tau, n, run.REGOPT, run.PI, env);
    };
    pass(env.SIGALL, env.TAUALL);
    env.COFLIN = env.COFCOR;
    if (!fits_selected(run.REGOPT).power_curve) return;

    env.KPASS = EnvelopePass::PowerCurve;
    // The last row's effective SIG, before any logarithm.
    env.SIGTOP = env.SIGALL.at(n, 1);
    env.LSIGALL = natural_logs(env.SIGALL, n);
    env.LTAUALL = natural_logs(env.TAUALL, n);
    pass(env.LSIGALL, env.LTAUALL);
}

}  // namespace

void end_of_run(const Run& run, Envelope& env, OutputUnit& rep) {
    env.KPASS = EnvelopePass::Linear;
    if (!fits_run(run).any) return;
    envelope_passes(run, run.NTEST, env, &rep);
}

void fit_rows(const Run& run, int n, Envelope& env) {
    env.KPASS = EnvelopePass::Linear;
    envelope_passes(run, n, env, nullptr);
}

}  // namespace dorvane
