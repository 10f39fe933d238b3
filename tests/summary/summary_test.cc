// The deliverables' values of a test: its type, the readings of the two
// failure criteria, the summary in SI, and the envelopes of each criterion.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "envelope/envelope.h"
#include "records/output_unit.h"
#include "summary/summary.h"

namespace dorvane {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct TestData {
    Run run;
    Specimen sp;
    Readings rd;
    TestView view() const { return {run, sp, rd}; }
};

// A test of as many readings as values given, in the standard layout.
std::unique_ptr<TestData> with_readings(int n) {
    auto t = std::make_unique<TestData>();
    t->run.in.MODE = 7.0f;
    t->run.NTEST = 1;
    t->sp.NREAD = n;
    for (int i = 1; i <= n; ++i) t->rd.SIG3EF[i] = 1.0f;
    return t;
}

void set(ReadingArray& a, std::initializer_list<float> values) {
    int i = 1;
    for (float v : values) a[i++] = v;
}

TEST(TestType, FromTheSwitchAndTheVolumetricStrain) {
    struct Case {
        const char* what;
        float kcu;
        std::vector<float> volstrn;
        TestType expected;
    };
    const Case cases[] = {
        {"KCU on", 1.0f, {0.0f, 1.0f, 2.0f}, TestType::CU},
        {"KCU below 1 is off", 0.99f, {0.0f, 0.25f}, TestType::CD},
        {"moves less than 0.2 % around a start of 8.6 %", 0.0f, {8.6f, 8.5f, 8.75f}, TestType::UU},
        {"exactly 0.2 % does not count", 0.0f, {0.0f, 0.2f}, TestType::UU},
        {"a decrease counts", 0.0f, {0.0f, -0.1f, -0.3f}, TestType::CD},
        {"non-finite strains do not count", 0.0f, {0.0f, kInf, kNaN}, TestType::UU},
        {"a non-finite first strain compares with nothing", 0.0f, {kNaN, 5.0f}, TestType::UU},
        {"no reading", 0.0f, {}, TestType::UU},
    };
    for (const Case& c : cases) {
        auto t = with_readings(static_cast<int>(c.volstrn.size()));
        t->run.in.KCU = c.kcu;
        for (size_t i = 0; i < c.volstrn.size(); ++i) t->rd.VOLSTRN[i + 1] = c.volstrn[i];
        EXPECT_EQ(measured_test_type(t->view()), c.expected) << c.what;
        EXPECT_EQ(test_type_of(t->view(), std::nullopt), c.expected) << c.what;
        EXPECT_EQ(test_type_of(t->view(), TestType::CD), TestType::CD) << c.what;
    }
    EXPECT_EQ(test_type_named("CU"), TestType::CU);
    EXPECT_EQ(test_type_named("cu"), std::nullopt);
    EXPECT_EQ(test_type_name(TestType::UU), "UU");
}

TEST(Criteria, MaxStressRatioIsTheFirstLargestFiniteRatioWithSigma3EffAboveZero) {
    struct Case {
        const char* what;
        std::vector<float> ratio, sig3ef;
        int expected;
    };
    const Case cases[] = {
        {"the first of equal largest", {1, 3, 3, 2}, {1, 1, 1, 1}, 2},
        {"sigma3' of 0 is left out", {1, 3, 5}, {1, 1, 0}, 2},
        {"a negative sigma3' is left out", {1, 3, 5}, {1, 1, -0.5f}, 2},
        {"Infinity and NaN are left out", {1, kInf, kNaN, 2}, {1, 1, 1, 1}, 4},
        {"a NaN sigma3' is left out", {1, 4}, {1, kNaN}, 1},
        {"none", {2, 3}, {0, -1}, 0},
        {"no reading", {}, {}, 0},
    };
    for (const Case& c : cases) {
        auto t = with_readings(static_cast<int>(c.ratio.size()));
        for (size_t i = 0; i < c.ratio.size(); ++i) {
            t->rd.S1_S3[i + 1] = c.ratio[i];
            t->rd.SIG3EF[i + 1] = c.sig3ef[i];
        }
        EXPECT_EQ(criterion_reading(t->view(), Criterion::MaxStressRatio), c.expected) << c.what;
    }
}

TEST(Criteria, MaxDeviatorIsTheReportsFailureReading) {
    auto t = with_readings(3);
    t->rd.IFAIL = 2;
    EXPECT_EQ(criterion_reading(t->view(), Criterion::MaxDeviator), 2);
    t->rd.IFAIL = 0;  // a test without readings
    EXPECT_EQ(criterion_reading(t->view(), Criterion::MaxDeviator), 0);
}

TEST(SummaryRow, ValuesAtTheCriterionsReadingInSi) {
    auto t = with_readings(3);
    Readings& rd = t->rd;
    rd.IFAIL = 3;
    set(rd.SIG1C, {2.0f, 3.0f, 4.5f});
    set(rd.SIG3C, {1.0f, 1.0f, 1.25f});
    set(rd.PP, {0.25f, 0.5f, 0.75f});
    set(rd.SIG1EF, {1.75f, 2.5f, 3.75f});
    set(rd.SIG3EF, {0.75f, 0.5f, 0.5f});
    set(rd.S1_S3, {2.3f, 5.0f, 7.5f});
    set(rd.DURATION, {0.0f, 30.0f, 90.0f});
    set(rd.TKPA, {49.0f, 98.0f, 159.0f});
    t->run.in.TESTNO = 7.0f;
    t->run.in.D = 3.81f;
    t->run.in.WCINL = 0.25f;
    t->sp.DENSBK = 2.0f;
    t->run.in.STNRAT = 0.5f;  // mm/min
    t->sp.HSOFSH = 7.5f;      // cm

    const SummaryRow row = summary_row(t->view(), Criterion::MaxDeviator, TestType::CU);
    EXPECT_EQ(row.reading, 3);
    EXPECT_EQ(row.test_number->v, 7.0f);
    const float kpa = 98.07f;
    EXPECT_EQ(row.at.deviator_stress_kPa.v, static_cast<float>(kpa * 3.25f));
    EXPECT_EQ(row.at.q_kPa.v, row.at.deviator_stress_kPa.v);
    EXPECT_EQ(row.at.sigma1_kPa.v, static_cast<float>(kpa * 4.5f));
    EXPECT_EQ(row.at.excess_pore_pressure_kPa.v, static_cast<float>(kpa * 0.5f));
    // p' = (3.75 + 2 x 0.5) / 3, rounded, then in kPa.
    EXPECT_EQ(row.at.p_eff_kPa.v, static_cast<float>(kpa * static_cast<float>(4.75 / 3.0)));
    // A = 0.5 / (3.25 - 1).
    EXPECT_EQ(row.at.skempton_A.v, static_cast<float>(0.5 / 2.25));
    EXPECT_EQ(row.at.t_kPa.v, 159.0f);
    EXPECT_EQ(row.at.time_h.v, 1.5f);
    EXPECT_EQ(row.specimen.diameter_mm.v, 38.1f);
    EXPECT_EQ(row.specimen.water_content_initial_pct.v, 25.0f);
    EXPECT_EQ(row.specimen.dry_density_Mg_m3.v, 1.6f);
    // 0.5 mm/min of a 75 mm height: 0.5 x 60 x 100 / 75 = 40 %/h.
    EXPECT_EQ(row.specimen.strain_rate_pct_per_h.v, 40.0f);

    // The other criterion: the largest S1/S3 is at reading 3 as well here;
    // at reading 1 the deviator has not changed, so A is empty there.
    EXPECT_TRUE(std::isnan(reading_si(t->view(), 1).skempton_A.v));
    EXPECT_TRUE(std::isnan(reading_si(t->view(), 4).sigma1_kPa.v));  // beyond NREAD

    // No reading: every value at it is NaN; the specimen's stay.
    t->rd.IFAIL = 0;
    const SummaryRow none = summary_row(t->view(), Criterion::MaxDeviator, TestType::CU);
    EXPECT_EQ(none.reading, 0);
    EXPECT_TRUE(std::isnan(none.at.axial_strain_pct.v));
    EXPECT_TRUE(std::isnan(none.at.time_h.v));
    EXPECT_EQ(none.specimen.diameter_mm.v, 38.1f);

    // The short layout carries no test number.
    t->run.in.MODE = 5.0f;
    EXPECT_FALSE(summary_row(t->view(), Criterion::MaxDeviator, TestType::UU).test_number);
}

// A run of tests given by their points: at the failure reading (IFAIL 2)
// and at the reading of the largest stress ratio (reading 1, or none).
struct Point {
    float s_fail, t_fail, s_ratio, t_ratio;
    bool has_ratio = true;
    float volstrn = 0.0f;  // of reading 2: moves for a CD test
};

struct SeriesRun {
    std::unique_ptr<TestData> t = with_readings(2);
    Envelope env;
    SeriesStrength series;
    std::string report;

    SeriesRun(std::initializer_list<Point> points, float parreg = 2.0f) {
        t->run.in.PARREG = parreg;
        t->run.REGOPT = static_cast<int>(parreg);
        t->run.NTEST = 0;
        t->rd.IFAIL = 2;
        for (const Point& p : points) {
            ++t->run.NTEST;
            Readings& rd = t->rd;
            set(rd.SEFKPA, {p.s_ratio, p.s_fail});
            set(rd.SKPA, {p.s_ratio + 10.0f, p.s_fail + 10.0f});
            set(rd.TKPA, {p.t_ratio, p.t_fail});
            set(rd.S1_S3, {3.0f, 2.0f});
            set(rd.SIG3EF, {p.has_ratio ? 1.0f : 0.0f, 0.0f});
            set(rd.VOLSTRN, {0.0f, p.volstrn});
            store_test_result(t->run, rd, env, "");
            series.add_test(t->view(), measured_test_type(t->view()));
        }
        OutputUnit out(&report);
        end_of_run(t->run, env, out);
        series.finish(t->run, env);
    }
};

TEST(SeriesStrength, MaxDeviatorFitsAreTheReports) {
    SeriesRun r({{100, 40, 50, 20}, {200, 75, 90, 30}, {300, 118, 140, 50}}, 3.0f);
    const std::vector<EnvelopeFit> fits = r.series.fits(Criterion::MaxDeviator);
    ASSERT_EQ(fits.size(), 5u);  // through the origin and ordinary, two sets; c_u of the UU tests
    EXPECT_EQ(fits[0].fit, FitKind::ThroughOrigin);
    EXPECT_EQ(fits[0].phi_deg.v, r.env.PHIZRC[1].v);
    EXPECT_EQ(fits[1].fit, FitKind::OrdinaryLinear);
    EXPECT_EQ(fits[1].c_kPa.v, r.env.COHESN[1].v);
    EXPECT_EQ(fits[1].phi_deg.v, r.env.PHILRG[1].v);
    EXPECT_EQ(fits[1].R.v, r.env.COFLIN[1].v);
    EXPECT_EQ(fits[3].set.number, 2);
    EXPECT_EQ(fits[3].set.stresses, Stresses::Total);
    EXPECT_EQ(fits[3].c_kPa.v, r.env.COHESN[2].v);
    EXPECT_EQ(fits[4].fit, FitKind::Undrained);
    EXPECT_EQ(fits[4].tests, 3);
    EXPECT_NEAR(fits[4].c_kPa.v, 77.666664f, 1e-4f);
    EXPECT_EQ(fits[4].phi_deg.v, 0.0f);
}

TEST(SeriesStrength, MaxStressRatioPointsGoThroughTheSameRoutine) {
    // Its points are those of another run's failure readings: the fits equal
    // that run's, tests without a ratio reading left out.
    SeriesRun ratio({{100, 40, 50, 20}, {1, 1, 0, 0, false}, {200, 75, 90, 30, true, 1.0f},
                     {300, 118, 140, 50}});
    SeriesRun same({{50, 20, 0, 0}, {90, 30, 0, 0, true, 1.0f}, {140, 50, 0, 0}});
    const std::vector<EnvelopeFit> fits = ratio.series.fits(Criterion::MaxStressRatio);
    const std::vector<EnvelopeFit> expected = same.series.fits(Criterion::MaxDeviator);
    ASSERT_EQ(fits.size(), 3u);  // ordinary for both sets, c_u of the two UU tests
    ASSERT_EQ(expected.size(), 3u);
    for (size_t k = 0; k < fits.size(); ++k) {
        EXPECT_EQ(fits[k].criterion, Criterion::MaxStressRatio);
        EXPECT_EQ(fits[k].tests, expected[k].tests);
        EXPECT_EQ(fits[k].c_kPa.v, expected[k].c_kPa.v);
        EXPECT_EQ(fits[k].phi_deg.v, expected[k].phi_deg.v);
        EXPECT_TRUE(fits[k].R.v == expected[k].R.v || (std::isnan(fits[k].R.v) && std::isnan(expected[k].R.v)));
    }
    EXPECT_EQ(fits[2].tests, 2);  // the CD test has no c_u

    std::vector<FailurePoint> points;
    ratio.series.for_each_point(Criterion::MaxStressRatio, [&](const FailurePoint& p) { points.push_back(p); });
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[1].test, 3);
    EXPECT_EQ(points[1].reading, 1);
    EXPECT_EQ(points[1].s_kPa.v, 90.0f);
    EXPECT_EQ(points[4].set.number, 2);
    EXPECT_EQ(points[4].s_kPa.v, 100.0f);  // total s
}

TEST(SeriesStrength, LeastSquaresOverTheTestsOfSomeTypes) {
    // The CD tests of a mixed run (VOLSTRN moves) fitted alone, whatever the
    // regression option: the fit of a run of those tests only.
    SeriesRun mixed({{100, 40, 50, 20}, {200, 75, 90, 30, true, 1.0f}, {300, 118, 140, 50, true, 1.0f},
                     {400, 150, 0, 0}},
                    1.0f);
    SeriesRun alone({{200, 75, 90, 30, true, 1.0f}, {300, 118, 140, 50, true, 1.0f}}, 2.0f);
    const std::optional<EnvelopeFit> fit = mixed.series.least_squares_of(Criterion::MaxDeviator, {TestType::CD});
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->tests, 2);
    EXPECT_EQ(fit->c_kPa.v, alone.env.COHESN[1].v);
    EXPECT_EQ(fit->phi_deg.v, alone.env.PHILRG[1].v);
    EXPECT_FALSE(mixed.series.least_squares_of(Criterion::MaxDeviator, {TestType::CU}));
}

TEST(SeriesStrength, NoFitsWithoutTheReportsOrWithFewerThanTwoPoints) {
    SeriesRun one_ratio({{100, 40, 50, 20}, {200, 75, 0, 0, false}});
    EXPECT_TRUE(one_ratio.series.fitted(Criterion::MaxDeviator));
    EXPECT_FALSE(one_ratio.series.fitted(Criterion::MaxStressRatio));
    EXPECT_TRUE(one_ratio.series.fits(Criterion::MaxStressRatio).empty());

    SeriesRun not_stored({{100, 40, 50, 20}, {200, 75, 90, 30}}, 0.0f);
    for (Criterion c : kCriteria) {
        EXPECT_FALSE(not_stored.series.fitted(c));
        int points = 0;
        not_stored.series.for_each_point(c, [&](const FailurePoint&) { ++points; });
        EXPECT_EQ(points, 0);
    }

    SeriesRun power({{100, 40, 50, 20}, {200, 75, 90, 30}, {300, 118, 140, 50}}, 4.0f);
    for (Criterion c : kCriteria) {
        const std::vector<StrengthRow> table = power.series.strength_table(c);
        ASSERT_EQ(table.size(), 5u);
        EXPECT_EQ(table[4].s_kPa.v, power.series.envelope(c).SIGFOL[5].v);
    }
    EXPECT_EQ(power.series.strength_table(Criterion::MaxDeviator)[0].t_kPa.v, power.env.TAUFOL[1].v);
}

}  // namespace
}  // namespace dorvane
