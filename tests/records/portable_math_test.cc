// The program's own elementary functions (portable_math.h): correctly
// rounded where the C library is one ulp off, never more than one ulp from
// it anywhere, and the special values of C99.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "records/portable_math.h"
#include "platform/std_compat.h"

namespace dorvane {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

double of(const char* name, double x, double y) {
    const std::string f = name;
    if (f == "sin") return math::sin(x);
    if (f == "cos") return math::cos(x);
    if (f == "tan") return math::tan(x);
    if (f == "asin") return math::asin(x);
    if (f == "acos") return math::acos(x);
    if (f == "exp") return math::exp(x);
    if (f == "log") return math::log(x);
    if (f == "log10") return math::log10(x);
    return math::pow(x, y);
}

// The correctly rounded results (300-bit arithmetic), where glibc's are
// one ulp off on this machine; among them a reduction of 2^1003 and of
// arguments close to multiples of pi/2.
TEST(PortableMath, CorrectlyRounded) {
    const struct {
        const char* f;
        double x, y, result;
    } cases[] = {
        {"sin", 0x1.00b4af1312e5dp+1003, 0, -0x1.e4531d77e8901p-3},
        {"sin", -0x1.76518c0000000p+2, 0, 0x1.af055c7fd7f35p-2},
        {"sin", 0x1.6b3b0b5ff8p+20, 0, -0x1.9230cab578901p-2},
        {"sin", 0x1.921fb54442d18p+1, 0, 0x1.1a62633145c07p-53},
        {"cos", 0x1.921fb54442d18p+0, 0, 0x1.1a62633145c07p-54},
        {"cos", -0x1.4aedc7e00b8b5p+2, 0, 0x1.c51c3dc3ecb5fp-2},
        {"cos", -0x1.00e507dc82e26p+3, 0, -0x1.62823337f231fp-3},
        {"tan", 0x1.730d448775464p+2, 0, -0x1.0e2483e9370b6p-1},
        {"tan", 0x1.f288fec272808p+2, 0, 0x1.f070352605c6dp+3},
        {"asin", 0x1.e18a6c509133ep-1, 0, 0x1.396050c067a11p+0},
        {"asin", -0x1.e9f84643b7854p-4, 0, -0x1.eb255bdef4772p-4},
        {"acos", 0x1.63065cba44b58p-6, 0, 0x1.8c937f5c90598p+0},
        {"acos", 0x1.58aa4a2144a08p-1, 0, 0x1.aa23ac772418dp-1},
        {"exp", -0x1.2e90ac627099cp+7, 0, 0x1.ad2a9b4cc5957p-219},
        {"exp", -0x1.8705f40000000p+8, 0, 0x1.d4c142398b00dp-565},
        {"log", 0x1.5bf0a8b145769p+1, 0, 0x1.0000000000000p+0},
        {"log", 0x1.0000000000001p+0, 0, 0x1.fffffffffffffp-53},
        {"log", 0x1.fffffffffffffp+1023, 0, 0x1.62e42fefa39efp+9},
        {"log", 0x0.0000000000001p-1022, 0, -0x1.74385446d71c3p+9},
        {"log10", 0x1.4ca54a2fb09fap-5, 0, -0x1.643351dd77483p+0},
        {"log10", 0x1.74363a9fc1a5fp+18, 0, 0x1.653094a9610f7p+2},
        {"pow", 0x1.4p+3, -0x1.3e1f3e437ab1ep+1, 0x1.acba450a570ddp-9},
        {"pow", 0x1.099632f77a6ccp+10, 2, 0x1.13884da41f9e4p+20},
    };
    for (const auto& c : cases) EXPECT_EQ(of(c.f, c.x, c.y), c.result) << c.f << " " << std::hexfloat << c.x;
}

// Exact results stay exact: the charts' ticks take powers and logarithms of ten.
TEST(PortableMath, ExactCases) {
    for (int n = 0; n <= 22; ++n) {
        const double p = std::pow(10.0, n);  // exact
        EXPECT_EQ(math::pow(10, n), p) << n;
        EXPECT_EQ(math::log10(p), n) << n;
    }
    // Negative powers of ten are the nearest doubles, those of the decimal
    // literals (strtod rounds correctly), tabled or not.
    for (int n = -30; n < 0; ++n) {
        std::string literal = "1e";
        literal += std::to_string(n);
        EXPECT_EQ(math::pow(10, n), std::strtod(literal.c_str(), nullptr)) << n;
    }
    EXPECT_EQ(math::pow(10, 0.5), std::sqrt(10.0));
    EXPECT_EQ(math::pow(-10, 3), -1000);
    EXPECT_EQ(math::pow(2, 0.5), std::sqrt(2.0));
    EXPECT_EQ(math::exp(0), 1);
    EXPECT_EQ(math::log(1), 0);
    EXPECT_EQ(math::acos(1), 0);
    EXPECT_EQ(math::asin(1), 0x1.921fb54442d18p+0);
    EXPECT_EQ(math::acos(-1), 0x1.921fb54442d18p+1);
    EXPECT_EQ(math::acos(0), 0x1.921fb54442d18p+0);
}

TEST(PortableMath, SpecialValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::signbit(math::sin(-0.0)));
    EXPECT_TRUE(std::signbit(math::tan(-0.0)));
    EXPECT_EQ(math::cos(-0.0), 1);
    for (double v : {math::sin(kInf), math::cos(-kInf), math::tan(nan), math::asin(1.5), math::acos(-2),
                     math::log(-1), math::log10(-0.5), math::exp(nan), math::pow(-8, 1.0 / 3)})
        EXPECT_TRUE(std::isnan(v));
    EXPECT_EQ(math::log(0), -kInf);
    EXPECT_EQ(math::log10(kInf), kInf);
    EXPECT_EQ(math::exp(710), kInf);
    EXPECT_EQ(math::exp(-746), 0);
    EXPECT_EQ(math::exp(-kInf), 0);
    const struct {
        double x, y, result;
    } powers[] = {
        {nan, 0, 1},       {1, nan, 1},      {-1, kInf, 1},     {0.5, kInf, 0},   {0.5, -kInf, kInf},
        {2, kInf, kInf},   {2, -kInf, 0},    {0, -1, kInf},     {-0.0, -3, -kInf}, {-0.0, 3, -0.0},
        {0, 2, 0},         {-kInf, 3, -kInf}, {-kInf, -3, -0.0}, {-kInf, 2, kInf}, {kInf, -1, 0},
        {-2, 3, -8},       {-2, -2, 0.25},   {10, 400, kInf},   {10, -400, 0},    {-10, 401, -kInf},
        {1.0000001, 1e30, kInf},
    };
    for (const auto& c : powers) {
        const double r = math::pow(c.x, c.y);
        EXPECT_EQ(r, c.result) << c.x << " ^ " << c.y;
        EXPECT_EQ(std::signbit(r), std::signbit(c.result)) << c.x << " ^ " << c.y;
    }
}

// Never more than one ulp from the C library, on the arguments the program
// passes (angles, fit slopes, stresses) and on any double.
TEST(PortableMath, WithinOneUlpOfTheCLibrary) {
    std::mt19937_64 rnd(11);
    auto in = [&rnd](double lo, double hi) { return lo + (hi - lo) * static_cast<double>(rnd() >> 11) * 0x1p-53; };
    auto near = [](double a, double b) {
        return a == b || (std::isnan(a) && std::isnan(b)) || std::nextafter(a, b) == b;
    };
    for (int i = 0; i < 20000; ++i) {
        const double any = bit_cast<double>(rnd());
        const double angle = i % 2 ? in(-7, 7) : any;
        ASSERT_TRUE(near(math::sin(angle), std::sin(angle))) << std::hexfloat << angle;
        ASSERT_TRUE(near(math::cos(angle), std::cos(angle))) << std::hexfloat << angle;
        ASSERT_TRUE(near(math::tan(angle), std::tan(angle))) << std::hexfloat << angle;
        const double unit = in(-1, 1);
        ASSERT_TRUE(near(math::asin(unit), std::asin(unit))) << std::hexfloat << unit;
        ASSERT_TRUE(near(math::acos(unit), std::acos(unit))) << std::hexfloat << unit;
        const double power = i % 2 ? in(-745, 709) : in(-20, 20);
        ASSERT_TRUE(near(math::exp(power), std::exp(power))) << std::hexfloat << power;
        const double positive = i % 2 ? std::fabs(any) : in(0, 5000);
        ASSERT_TRUE(near(math::log(positive), std::log(positive))) << std::hexfloat << positive;
        ASSERT_TRUE(near(math::log10(positive), std::log10(positive))) << std::hexfloat << positive;
        const double y = in(-3, 3);
        ASSERT_TRUE(near(math::pow(positive, y), std::pow(positive, y))) << std::hexfloat << positive << " " << y;
    }
}

// The fast paths of sin, cos, tan, asin and acos return the full
// evaluation's bits, or fall back to it: on random doubles over the
// program's ranges and beyond, where the reductions and the choices of
// formula change, next to the roots and poles, and on special values.
TEST(PortableMath, FastPathsGiveTheFullEvaluationsBits) {
    using Function = double (*)(double);
    const struct {
        const char* name;
        Function fast, full;
        bool angle;  // else an argument of asin or acos
    } functions[] = {
        {"sin", math::sin, math::reference::sin, true},    {"cos", math::cos, math::reference::cos, true},
        {"tan", math::tan, math::reference::tan, true},    {"asin", math::asin, math::reference::asin, false},
        {"acos", math::acos, math::reference::acos, false},
    };
    std::mt19937_64 rnd(20);
    auto unit = [&rnd] { return static_cast<double>(rnd() >> 11) * 0x1p-53; };    // [0, 1)
    auto sign = [&rnd] { return rnd() & 1 ? 1.0 : -1.0; };
    auto ulps = [&rnd](double x) {  // a few ulps either side
        for (int n = static_cast<int>(rnd() % 9) - 4; n != 0; n += n < 0 ? 1 : -1)
            x = std::nextafter(x, n < 0 ? -kInf : kInf);
        return x;
    };
    auto angle = [&](int kind) {
        switch (kind) {
            case 0: return sign() * 8 * unit();                                          // the program's angles
            case 1: return static_cast<double>(static_cast<float>(sign() * 4 * unit()));  // passed as floats
            case 2: return sign() * std::ldexp(1 + unit(), static_cast<int>(rnd() % 60) - 35);  // 2^-35 .. 2^25
            case 3: {  // next to multiples of pi/2 and of pi/4
                const double k = static_cast<double>(rnd() % (rnd() & 1 ? 8 : 700000));
                return ulps(sign() * k * (rnd() & 1 ? 0x1.921fb54442d18p+0 : 0x1.921fb54442d18p-1));
            }
            case 4: return ulps(sign() * (rnd() % 64) / 64.0);  // the table's points and midpoints
            default: return bit_cast<double>(rnd());            // any double
        }
    };
    auto unit_argument = [&](int kind) {
        switch (kind) {
            case 0: return sign() * unit();
            case 1: return sign() * (1 - std::ldexp(unit(), -static_cast<int>(rnd() % 60)));  // next to +-1
            case 2: return ulps(sign() * 0.5);                                                // where formulas change
            case 3: return sign() * std::ldexp(unit(), -static_cast<int>(rnd() % 1080));      // tiny, subnormal
            case 4: return static_cast<double>(static_cast<float>(sign() * unit()));
            default: return bit_cast<double>(rnd());
        }
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double special[] = {0.0, -0.0, kInf, -kInf, nan, 0x1p-1074, -0x1p-1022, 0x1p-27, 0x1.fffffffffffffp-28,
                              0x1p19, 0x1.fffffffffffffp18, 1, -1, 0.5, -0.5, 0x1.921fb54442d18p-1, 1e300};
    auto same = [](double a, double b) {
        return bit_cast<uint64_t>(a) == bit_cast<uint64_t>(b) || (std::isnan(a) && std::isnan(b));
    };
    for (const auto& f : functions) {
        for (double x : special)
            ASSERT_TRUE(same(f.fast(x), f.full(x))) << f.name << " " << std::hexfloat << x;
        for (int i = 0; i < 300000; ++i) {
            const double x = f.angle ? angle(i % 6) : unit_argument(i % 6);
            ASSERT_TRUE(same(f.fast(x), f.full(x))) << f.name << " " << std::hexfloat << x;
        }
    }
}

}  // namespace
}  // namespace dorvane
