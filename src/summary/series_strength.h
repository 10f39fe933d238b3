// The strength envelopes of a run for each failure criterion: the report's
// own fits for max_deviator, and the same routine (envelope/, writing no
// report line) over the points at the max_stress_ratio readings; for UU
// tests the undrained strength c_u. Memory stays that of the report's
// envelope, whatever the number of tests: at most 40 rows per criterion.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "envelope/envelope.h"
#include "records/run_options.h"
#include "summary/criteria.h"
#include "summary/test_type.h"

namespace dorvane {

enum class Stresses : unsigned char { Effective, Total };
enum class FitKind : unsigned char { ThroughOrigin, OrdinaryLinear, PowerCurve, Undrained };

std::string_view stresses_name(Stresses s);  // "effective", "total"
std::string_view fit_name(FitKind f);        // "through_origin", "ordinary_linear", "power_curve", "undrained"

// What a result set of the routine holds: 1 effective stresses at failure;
// 2 total stresses at failure, or under report option 9 effective stresses
// at the ultimate reading (the same points for both criteria).
struct ResultSet {
    int number = 1;  // 1, 2; 0: the undrained strength, which is no result set of the routine
    Stresses stresses = Stresses::Effective;
    bool ultimate = false;
};

// One line of an envelope. NaN where the fit has no such value.
struct EnvelopeFit {
    Criterion criterion = Criterion::MaxDeviator;
    ResultSet set;
    FitKind fit = FitKind::OrdinaryLinear;
    int tests = 0;   // points fitted
    Real c_kPa;      // c' (c of total stresses); 0 through the origin; c_u undrained
    Real phi_deg;    // phi'; 0 undrained
    Real R;          // correlation (of the logarithms for the power curve)
    Real power_A, power_b;  // power curve t = A s^b
};

// A point of the fits: s and t of a test in a result set.
struct FailurePoint {
    Criterion criterion = Criterion::MaxDeviator;
    ResultSet set;
    int test = 0;
    int reading = 0;  // 0: unknown (a row past the 40th, which the report reads as `beyond`)
    Real s_kPa, t_kPa;
};

// A row of the strength table of the power curve (result set 1).
struct StrengthRow {
    Criterion criterion = Criterion::MaxDeviator;
    int row = 0;  // 1..5
    Real s_kPa, t_kPa;
};

class SeriesStrength {
public:
    // After each test's report lines (an exporter's after_test), with the
    // type the run gives it.
    void add_test(const TestView& t, TestType type);

    // At the end of the run, with the report's envelope (an exporter's
    // at_end). The fits run when the report's do (two or more tests and a
    // positive regression option); those of max_stress_ratio take the tests
    // that have such a reading and whose row the report stores (PARREG
    // positive), and need two of them.
    void finish(const Run& run, const Envelope& report_envelope);

    bool fitted(Criterion c) const { return fitted_[index(c)]; }

    // The fits of a criterion in order: result set 1, result set 2 (each
    // through_origin, ordinary_linear, power_curve as the regression option
    // selects), then undrained when the points include UU tests. None when
    // not fitted.
    std::vector<EnvelopeFit> fits(Criterion c) const;

    // The points fitted, result set 1 then 2, each in test order.
    void for_each_point(Criterion c, const std::function<void(const FailurePoint&)>& visit) const;

    // The strength table of the power curve (empty without one).
    std::vector<StrengthRow> strength_table(Criterion c) const;

    // The ordinary least-squares fit (c', phi', R) of result set 1 over the
    // points of the tests of the given types only, by the same routine,
    // whatever the regression option (after finish); none for fewer than
    // two such points. The AGS file's effective-stress envelope takes the
    // CU and CD tests of a run so.
    std::optional<EnvelopeFit> least_squares_of(Criterion c, std::initializer_list<TestType> types) const;

    // The routine's results of a criterion (after finish).
    const Envelope& envelope(Criterion c) const { return envelope_[index(c)]; }

    ResultSet result_set(int number) const;

private:
    static int index(Criterion c) { return c == Criterion::MaxDeviator ? 0 : 1; }

    // Per stored row (1..40) of each criterion.
    struct Row {
        int test = 0;      // 0: no row stored
        int reading = 0;   // the criterion's
        int ultimate = 0;  // IEND
        TestType type = TestType::UU;
    };

    std::array<std::array<Row, kMaxTests + 1>, 2> rows_{};
    std::array<Envelope, 2> envelope_{};
    std::array<int, 2> points_{};  // rows fitted per criterion
    std::array<bool, 2> fitted_{};
    int max_stress_ratio_rows_ = 0;
    bool ultimate_ = false;
    EnvelopeFits selected_;
    Real pi_ = 3.141593f;  // the run's PI
};

}  // namespace dorvane
