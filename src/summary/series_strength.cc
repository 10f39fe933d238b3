#include "summary/series_strength.h"

#include <algorithm>
#include <limits>

#include "envelope/envelope_routine.h"
#include "readings/reading_index.h"

namespace dorvane {

std::string_view stresses_name(Stresses s) { return s == Stresses::Effective ? "effective" : "total"; }

std::string_view fit_name(FitKind f) {
    switch (f) {
        case FitKind::ThroughOrigin: return "through_origin";
        case FitKind::OrdinaryLinear: return "ordinary_linear";
        case FitKind::PowerCurve: return "power_curve";
        case FitKind::Undrained: return "undrained";
    }
    return "";
}

namespace {

const Real kNone = std::numeric_limits<float>::quiet_NaN();

}  // namespace

void SeriesStrength::add_test(const TestView& t, TestType type) {
    const int k = t.run.NTEST;
    // The report stores a row only while PARREG is positive (a NaN stores
    // nothing); past the 40th such row it has refused the run already.
    if (!(t.run.in.PARREG.v > 0.0f) || k < 1 || k > kMaxTests) return;
    const int ultimate = reading_index(t.rd.IEND);
    rows_[index(Criterion::MaxDeviator)][k] = {k, reading_index(t.rd.IFAIL), ultimate, type};

    const int i = criterion_reading(t, Criterion::MaxStressRatio);
    if (i == 0) return;
    const int m = ++max_stress_ratio_rows_;
    rows_[index(Criterion::MaxStressRatio)][m] = {k, i, ultimate, type};
    // The report's own storing rules, at row m of this criterion.
    const Readings& rd = t.rd;
    store_result_row(envelope_[index(Criterion::MaxStressRatio)], m, t.run.in.PARREG, t.run.in.REPOPT,
                     rd.SEFKPA[i], rd.TKPA[i], rd.SKPA[i], rd.SEFKPA[ultimate], rd.TKPA[ultimate], "");
}

void SeriesStrength::finish(const Run& run, const Envelope& report_envelope) {
    const bool any = fits_run(run).any;
    selected_ = fits_selected(run.REGOPT);
    pi_ = run.PI;
    ultimate_ = ultimate_reading_option(run.in.REPOPT);

    const int d = index(Criterion::MaxDeviator);
    envelope_[d] = report_envelope;
    points_[d] = run.NTEST;
    fitted_[d] = any;

    const int r = index(Criterion::MaxStressRatio);
    points_[r] = max_stress_ratio_rows_;
    fitted_[r] = any && points_[r] >= 2;
    if (fitted_[r]) fit_rows(run, points_[r], envelope_[r]);
}

ResultSet SeriesStrength::result_set(int number) const {
    if (number == 1) return {1, Stresses::Effective, false};
    return ultimate_ ? ResultSet{2, Stresses::Effective, true} : ResultSet{2, Stresses::Total, false};
}

std::vector<EnvelopeFit> SeriesStrength::fits(Criterion c) const {
    std::vector<EnvelopeFit> out;
    if (!fitted(c)) return out;
    const Envelope& env = envelope(c);
    const int n = points_[index(c)];
    for (int j = 1; j <= 2; ++j) {
        const ResultSet set = result_set(j);
        if (selected_.through_origin)
            out.push_back({c, set, FitKind::ThroughOrigin, n, 0.0f, env.PHIZRC[j], env.COFZRC[j], kNone, kNone});
        if (selected_.ordinary)
            out.push_back({c, set, FitKind::OrdinaryLinear, n, env.COHESN[j], env.PHILRG[j], env.COFLIN[j], kNone,
                           kNone});
        if (selected_.power_curve)
            out.push_back({c, set, FitKind::PowerCurve, n, kNone, kNone, env.COFCOR[j], env.ACONST[j],
                           env.BEXPNT[j]});
    }

    // c_u of the UU tests: their mean t, summed in row order as the
    // routine sums.
    Real sum = 0.0f;
    int count = 0;
    for (int k = 1; k <= n && k <= kMaxTests; ++k) {
        const Row& row = rows_[index(c)][k];
        if (row.test == 0 || row.type != TestType::UU) continue;
        sum = sum + env.TAUALL.at(k, 1);
        ++count;
    }
    if (count > 0) {
        const Real c_u = sum / static_cast<float>(count);
        out.push_back({c, {0, Stresses::Total, false}, FitKind::Undrained, count, c_u, 0.0f, kNone, kNone, kNone});
    }
    return out;
}

void SeriesStrength::for_each_point(Criterion c, const std::function<void(const FailurePoint&)>& visit) const {
    if (!fitted(c)) return;
    const Envelope& env = envelope(c);
    const int n = points_[index(c)];
    for (int j = 1; j <= 2; ++j) {
        const ResultSet set = result_set(j);
        for (int k = 1; k <= n; ++k) {
            const Row none;
            const Row& row = k <= kMaxTests ? rows_[index(c)][k] : none;
            const int test = c == Criterion::MaxDeviator ? k : row.test;
            const int reading = set.ultimate ? row.ultimate : row.reading;
            visit({c, set, test, reading, env.SIGALL.at(k, j), env.TAUALL.at(k, j)});
        }
    }
}

std::optional<EnvelopeFit> SeriesStrength::least_squares_of(Criterion c,
                                                            std::initializer_list<TestType> types) const {
    const Envelope& env = envelope(c);
    Envelope subset;
    int m = 0;
    for (int k = 1; k <= points_[index(c)] && k <= kMaxTests; ++k) {
        const Row& row = rows_[index(c)][k];
        if (row.test == 0 || std::find(types.begin(), types.end(), row.type) == types.end()) continue;
        ++m;
        for (int j = 1; j <= 2; ++j) {
            subset.SIGALL.cell[m][j] = env.SIGALL.at(k, j);
            subset.TAUALL.cell[m][j] = env.TAUALL.at(k, j);
        }
    }
    if (m < 2) return std::nullopt;
    constexpr int kOrdinary = 2;  // the regression option of the ordinary fit alone
    fit_envelopes(subset.SIGALL, subset.TAUALL, m, kOrdinary, pi_, subset);
    return EnvelopeFit{c, result_set(1), FitKind::OrdinaryLinear, m, subset.COHESN[1], subset.PHILRG[1],
                       subset.COFCOR[1], kNone, kNone};
}

std::vector<StrengthRow> SeriesStrength::strength_table(Criterion c) const {
    std::vector<StrengthRow> out;
    if (!fitted(c) || !selected_.power_curve) return out;
    const Envelope& env = envelope(c);
    for (int k = 1; k <= 5; ++k) out.push_back({c, k, env.SIGFOL[k], env.TAUFOL[k]});
    return out;
}

}  // namespace dorvane
