#include "records/portable_math.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/std_compat.h"

namespace dorvane::math {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A double-double: the value hi + lo, |lo| at most half an ulp of hi, so
// that hi is the value correctly rounded to double. The operations are
// Dekker's and Knuth's exact sums and products (no fused multiply-add),
// inlined: a few operations each, in every step of every series.
struct DD {
    double hi;
    double lo = 0;
};

[[gnu::always_inline]] inline DD two_sum(double a, double b) {
    const double s = a + b;
    const double bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}

[[gnu::always_inline]] inline DD quick_two_sum(double a, double b) {  // |a| >= |b|
    const double s = a + b;
    return {s, b - (s - a)};
}

[[gnu::always_inline]] inline DD split(double a) {  // two halves of 26 bits
    const double c = 134217729.0 * a;  // 2^27 + 1
    const double hi = c - (c - a);
    return {hi, a - hi};
}

[[gnu::always_inline]] inline DD two_prod(double a, double b) {
    const double p = a * b;
    const DD x = split(a), y = split(b);
    return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

[[gnu::always_inline]] inline DD operator+(DD a, DD b) {
    DD s = two_sum(a.hi, b.hi);
    const DD t = two_sum(a.lo, b.lo);
    s = quick_two_sum(s.hi, s.lo + t.hi);
    return quick_two_sum(s.hi, s.lo + t.lo);
}

[[gnu::always_inline]] inline DD operator-(DD a) { return {-a.hi, -a.lo}; }
[[gnu::always_inline]] inline DD operator-(DD a, DD b) { return a + -b; }

[[gnu::always_inline]] inline DD operator*(DD a, DD b) {
    const DD p = two_prod(a.hi, b.hi);
    return quick_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

[[gnu::always_inline]] inline DD operator*(DD a, double b) {
    const DD p = two_prod(a.hi, b);
    return quick_two_sum(p.hi, p.lo + a.lo * b);
}

DD operator/(DD a, DD b) {
    const double q1 = a.hi / b.hi;
    DD r = a - b * q1;
    const double q2 = r.hi / b.hi;
    r = r - b * q2;
    return quick_two_sum(q1, q2) + DD{r.hi / b.hi};
}

DD operator/(DD a, double b) { return a / DD{b}; }

// The constants to 106 bits (tools/math_constants.py); ln 2 also in three
// parts, the first of 42 bits, so that k times it is exact for |k| < 2^11.
constexpr DD kLn2{0x1.62e42fefa39efp-1, 0x1.abc9e3b39803fp-56};
constexpr double kLn2Parts[] = {0x1.62e42fefa3800p-1, 0x1.ef35793c76730p-45, 0x1.f97b57a079a19p-103};
constexpr DD kHalfPi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};
constexpr DD kPi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr DD kInvLn10{0x1.bcb7b1526e50ep-2, 0x1.95355baaafad3p-57};
// 2/pi = sum of kTwoOverPi[i] * 2^(-32 (i + 1)), for reducing any argument.
constexpr uint32_t kTwoOverPi[] = {
    0xa2f9836e, 0x4e441529, 0xfc2757d1, 0xf534ddc0, 0xdb629599, 0x3c439041, 0xfe5163ab, 0xdebbc561, 0xb7246e3a,
    0x424dd2e0, 0x06492eea, 0x09d1921c, 0xfe1deb1c, 0xb129a73e, 0xe88235f5, 0x2ebb4484, 0xe99c7026, 0xb45f7e41,
    0x3991d639, 0x835339f4, 0x9c845f8b, 0xbdf9283b, 0x1ff897ff, 0xde05980f, 0xef2f118b, 0x5a0a6d1f, 0x6d367ecf,
    0x27cb09b7, 0x4f463f66, 0x9e5fea2d, 0x7527bac7, 0xebe5f17b, 0x3d0739f7, 0x8a5292ea, 0x6bfb5fb1, 0x1f8d5d08,
    0x56033046, 0xfc7b6bab, 0xf0cfbc20, 0x9af4361d, 0xa9e39161, 0x5ee61b08, 0x6599855f, 0x14a06840};

// 1/divisor(n) for n = 1 .. N, in double-double (the series' coefficients).
template <size_t N, class Divisor>
std::array<DD, N + 1> reciprocals(Divisor divisor) {
    std::array<DD, N + 1> c{};
    for (size_t n = 1; n <= N; ++n) c[n] = DD{1} / static_cast<double>(divisor(n));
    return c;
}

// v * 2^k with one rounding (k from -1100 to 1100).
double scaled(double v, int k) {
    auto power = [](int e) { return bit_cast<double>(static_cast<uint64_t>(e + 1023) << 52); };
    if (k > 1000) return v * power(1000) * power(k - 1000);
    if (k < -1000) return v * power(-1000) * power(k + 1000);
    return v * power(k);
}

// e^z as m * 2^k, for |z.hi| < 800.
struct Scaled {
    DD m;
    int k;
};

Scaled exp_scaled(DD z) {
    const double k = std::floor(z.hi * 0x1.71547652b82fep0 + 0.5);  // z / ln 2
    // r = z - k ln 2; z.hi - k * part 1 is exact (Sterbenz).
    DD r = two_sum(z.hi - k * kLn2Parts[0], z.lo);
    r = r - two_prod(k, kLn2Parts[1]);
    r = r - DD{k * kLn2Parts[2]};
    // e^r = (e^(r/16))^16, e^(r/16) = 1 + s (1 + s/2 (1 + s/3 (...))), |s| < 0.022.
    static const auto inverse = reciprocals<14>([](size_t n) { return n; });
    const DD s{r.hi / 16, r.lo / 16};
    DD p{1};
    for (size_t n = inverse.size() - 1; n >= 1; --n) p = DD{1} + s * p * inverse[n];
    for (int i = 0; i < 4; ++i) p = p * p;
    return {p, static_cast<int>(k)};
}

// ln m = ln c + 2 atanh s, s = (m - c)/(m + c), by the series
// 2 s (1 + s^2/3 + s^4/5 + ...): 23 terms for |s| < 0.172, 7 for |s| < 0.006.
DD log_series(double m, double c, size_t terms) {
    static const auto odd_reciprocals = reciprocals<23>([](size_t n) { return 2 * n - 1; });
    const DD s = DD{m - c} / two_sum(m, c);  // m - c is exact
    const DD t = s * s;
    DD p = odd_reciprocals[terms];
    for (size_t n = terms - 1; n >= 1; --n) p = odd_reciprocals[n] + t * p;
    return s * p * 2.0;
}

// ln x for a finite x > 0: x = m 2^e, m = c (1 + u) with c = j/64 nearest m.
DD log_dd(double x) {
    static const auto table = [] {  // ln(j/64), j from 45 to 91
        std::array<DD, 92> t{};
        for (size_t j = 45; j < t.size(); ++j) t[j] = log_series(static_cast<double>(j) / 64, 1, 23);
        return t;
    }();
    int e = 0;
    if (x < 0x1p-1022) {
        x *= 0x1p54;
        e = -54;
    }
    const uint64_t bits = bit_cast<uint64_t>(x);
    e += static_cast<int>(bits >> 52) - 1022;  // x = m 2^e, m in [1/2, 1)
    double m = bit_cast<double>((bits & 0xfffffffffffffull) | 0x3fe0000000000000ull);
    if (m < 0x1.6a09e667f3bcdp-1) {  // m in [sqrt(1/2), sqrt(2))
        m *= 2;
        --e;
    }
    const double j = std::floor(m * 64 + 0.5);
    return kLn2 * static_cast<double>(e) + table[static_cast<size_t>(j)] + log_series(m, j / 64, 7);
}

struct SinCos {
    DD sin, cos;
};

// sin r and cos r by their Taylor series, nested: 15 terms for |r| <= 0.8,
// 6 for |r| <= 1/128.
SinCos sincos_series(DD r, size_t terms) {
    static const auto sin_inverse = reciprocals<15>([](size_t k) { return 2 * k * (2 * k + 1); });
    static const auto cos_inverse = reciprocals<15>([](size_t k) { return (2 * k - 1) * 2 * k; });
    const DD t = r * r;
    DD s{1}, c{1};
    for (size_t k = terms; k >= 1; --k) {
        s = DD{1} - t * s * sin_inverse[k];
        c = DD{1} - t * c * cos_inverse[k];
    }
    return {r * s, c};
}

// sin r and cos r for |r| <= pi/4: r = j/64 + d, |d| <= 1/128, and the
// sum formulas with sin and cos of j/64 from a table.
const std::array<SinCos, 52>& kernel_table() {
    static const auto table = [] {
        std::array<SinCos, 52> t;
        for (size_t j = 0; j < t.size(); ++j) t[j] = sincos_series(DD{static_cast<double>(j) / 64}, 15);
        return t;
    }();
    return table;
}

SinCos sincos_kernel(DD r) {
    const auto& table = kernel_table();
    const double j = std::floor(r.hi * 64 + 0.5);
    const SinCos& a = table[static_cast<size_t>(std::fabs(j))];
    const DD sin_a = j < 0 ? -a.sin : a.sin;
    const SinCos d = sincos_series(two_sum(r.hi - j / 64, r.lo), 6);  // r.hi - j/64 is exact
    return {sin_a * d.cos + a.cos * d.sin, a.cos * d.cos - sin_a * d.sin};
}

// x = quadrant * pi/2 + r, |r| <= pi/4 (to the rounding).
struct Reduced {
    DD r;
    int quadrant;
};

// For x > pi/4, finite: x 2/pi from the bits of 2/pi that matter (those
// whose product with x is a multiple of 4 are left out, 256 after them
// taken), in integers.
Reduced reduce(double x) {
    const uint64_t bits = bit_cast<uint64_t>(x);
    const int e = static_cast<int>(bits >> 52) - 1075;  // x = m 2^e
    const uint64_t m = (bits & 0xfffffffffffffull) | (1ull << 52);
    const int first = e < 2 ? 0 : (e - 2) / 32;
    uint32_t p[10] = {};  // m times 256 bits of 2/pi, 32 bits a limb, lowest first
    for (int j = 0; j < 8; ++j) {
        unsigned __int128 carry = static_cast<unsigned __int128>(m) * kTwoOverPi[first + j];
        for (int l = 7 - j; carry != 0; ++l) {
            carry += p[l];
            p[l] = static_cast<uint32_t>(carry);
            carry >>= 32;
        }
    }
    const int unit = 32 * (first + 8) - e;  // the bit of p worth 1
    auto bit = [&p](int at) { return static_cast<int>(p[at / 32] >> (at % 32)) & 1; };
    int quadrant = bit(unit) | bit(unit + 1) << 1;
    // The fraction below the unit, rounded to the nearest quadrant.
    const int limbs = unit / 32 + 1;
    p[limbs - 1] &= static_cast<uint32_t>((uint64_t{1} << (unit % 32)) - 1);
    const bool up = bit(unit - 1);
    if (up) {
        ++quadrant;
        uint64_t borrow = 1;  // 2^unit - fraction: complement and add one
        for (int l = 0; l < limbs; ++l) {
            const uint64_t v = uint64_t{static_cast<uint32_t>(~p[l])} + borrow;
            p[l] = static_cast<uint32_t>(v);
            borrow = v >> 32;
        }
        p[limbs - 1] &= static_cast<uint32_t>((uint64_t{1} << (unit % 32)) - 1);
    }
    int top = limbs - 1;
    while (top > 0 && p[top] == 0) --top;
    DD f{0};
    for (int l = top; l >= 0 && l > top - 5; --l) f = f + DD{std::ldexp(static_cast<double>(p[l]), 32 * l - unit)};
    const DD r = f * kHalfPi;
    return {up ? -r : r, quadrant & 3};
}

Reduced reduced(double ax) {
    if (ax <= 0x1.921fb54442d18p-1) return {{ax}, 0};
    return reduce(ax);
}

// asin z for |z| <= 1/2: the series in double (to about 2^-52), then a
// Newton step on sin y = z in double-double, which squares the error.
DD asin_small(DD z) {
    const double t = z.hi * z.hi;
    double term = z.hi, sum = z.hi;
    for (int n = 0; n < 26; ++n) {
        term *= t * (2 * n + 1) * (2 * n + 1) / ((2 * n + 2) * (2 * n + 3));
        sum += term;
    }
    const DD y{sum};
    const SinCos v = sincos_kernel(y);
    return y - (v.sin - z) / v.cos;
}

DD sqrt_dd(double a) {
    const double s = std::sqrt(a);
    if (s == 0) return {0};
    const DD e = DD{a} - two_prod(s, s);
    return quick_two_sum(s, e.hi / (2 * s));
}

// The fast paths. Each evaluates the function in plain doubles, but for
// the few products and sums whose rounding would matter, with a bound on
// its error that it works out as it goes; where every value within that
// bound rounds to the same double, that double is what the full
// evaluation above returns too, else the full evaluation decides.

// A result hi + lo within err of the exact value.
struct Approx {
    double hi, lo, err;
};

// Whether everything within err of hi + lo, and within 2^-90 of it (room
// for the full evaluation's own error), rounds to hi. Rounding is monotonic,
// so the two ends decide; a NaN or infinite bound fails.
bool rounds_to_hi(const Approx& a) {
    const double err = a.err + std::fabs(a.hi) * 0x1p-90;
    return a.hi + (a.lo + err) == a.hi && a.hi + (a.lo - err) == a.hi;
}

// Every rounding of n operations on terms of sum S is within about
// n 2^-53 S; 2^-46 S covers the sums and polynomials below eightfold.
constexpr double kTermError = 0x1p-46;

// The integer nearest v (ties to even), |v| < 2^51: cheaper than floor,
// which is a library call without SSE4.1; which of two nearest the fast
// paths take makes no difference.
double nearest_integer(double v) { return (v + 0x1.8p52) - 0x1.8p52; }

// x = q pi/2 + r for x up to 2^19, with pi/2 in three parts of 33, 53 and
// 53 bits (their sum 2^-141 from it): q times the first is exact, x minus
// that too (the two are within a factor of two).
constexpr double kHalfPiParts[] = {0x1.921fb54400000p+0, 0x1.0b4611a626331p-34, 0x1.1701b839a2520p-88};
constexpr double kFastReduceLimit = 0x1p19;

struct FastReduced {
    double rh, rl, err;
    int quadrant;
};

FastReduced reduce_fast(double ax) {
    if (ax <= 0x1.921fb54442d18p-1) return {ax, 0, 0, 0};
    const double q = nearest_integer(ax * 0x1.45f306dc9c883p-1);  // x 2/pi
    const DD p2 = two_prod(q, kHalfPiParts[1]);
    const DD r = two_sum(ax - q * kHalfPiParts[0], -p2.hi);
    const double lo = r.lo - (p2.lo + q * kHalfPiParts[2]);
    const DD rr = two_sum(r.hi, lo);
    const double err = q * 0x1p-138 + (std::fabs(lo) + std::fabs(p2.lo)) * 0x1p-50;
    return {rr.hi, rr.lo, err, static_cast<int>(q) & 3};
}

// r = rh + rl (within err of the argument), |rh| <= pi/4 and a little,
// |rl| at most an ulp of rh, split as in sincos_kernel: r = a + d with
// a = j/64 from the table, |d| <= 1/128 and a little; sin d - d and
// cos d - 1 by their series in double.
struct FastSplit {
    double sa, sal, ca, cal;  // sin a and cos a, high and low parts
    DD d;
    double sm, cm;    // sin d - d, cos d - 1
    double left_out;  // the bound of what the sums leave out
};

FastSplit split_fast(const FastReduced& r) {
    constexpr double s3 = -1.0 / 6, s5 = 1.0 / 120, s7 = -1.0 / 5040, s9 = 1.0 / 362880;
    constexpr double c4 = 1.0 / 24, c6 = -1.0 / 720, c8 = 1.0 / 40320, c10 = -1.0 / 3628800;
    const double j = nearest_integer(r.rh * 64);
    const SinCos& a = kernel_table()[static_cast<size_t>(std::fabs(j))];
    FastSplit f;
    f.sa = j < 0 ? -a.sin.hi : a.sin.hi;
    f.sal = j < 0 ? -a.sin.lo : a.sin.lo;
    f.ca = a.cos.hi;
    f.cal = a.cos.lo;
    f.d = two_sum(r.rh - j / 64, r.rl);  // r.rh - j/64 is exact
    const double t = f.d.hi * f.d.hi;
    f.sm = f.d.hi * t * (s3 + t * (s5 + t * (s7 + t * s9)));
    f.cm = t * (-0.5 + t * (c4 + t * (c6 + t * (c8 + t * c10))));
    // The series' remainders (below 2^-90 |d|), the second order in d.lo
    // (below |d.lo| d^2) and the table's error (2^-104).
    f.left_out = std::fabs(f.d.hi) * 0x1p-90 + std::fabs(f.d.lo) * t + 0x1p-100 + r.err;
    return f;
}

// p cos d + q sin d = p + q d + p (cos d - 1) + q (sin d - d), and d.lo
// adds (q - p d) d.lo to first order: with (p, q) = (sin a, cos a) that is
// sin(a + d), with (cos a, -sin a) cos(a + d). The leading sum and product
// exact, the rest in double.
Approx rotate_fast(const FastSplit& f, double ph, double pl, double qh, double ql) {
    const DD qd = two_prod(qh, f.d.hi);
    const DD s = two_sum(ph, qd.hi);
    const double terms[] = {s.lo, qd.lo, pl, ql * f.d.hi, ph * f.cm, qh * f.sm, (qh - ph * f.d.hi) * f.d.lo};
    double tail = 0, size = 0;
    for (double v : terms) tail += v, size += std::fabs(v);
    const DD r = two_sum(s.hi, tail);
    return {r.hi, r.lo, size * kTermError + f.left_out};
}

Approx sin_fast(const FastSplit& f) { return rotate_fast(f, f.sa, f.sal, f.ca, f.cal); }
Approx cos_fast(const FastSplit& f) { return rotate_fast(f, f.ca, f.cal, -f.sa, -f.sal); }

// n / d: a quotient and its remainder's quotient; the relative errors add
// (and a little: 2^-80 for the second quotient's roundings and the second
// order).
Approx divide(const Approx& n, const Approx& d) {
    const double q = n.hi / d.hi;
    const DD p = two_prod(q, d.hi);
    const double e = ((n.hi - p.hi) - p.lo) + (n.lo - q * d.lo);
    const DD r = two_sum(q, e / d.hi);
    const double rel = (n.err / std::fabs(n.hi) + d.err / std::fabs(d.hi)) * 1.01 + 0x1p-80;
    return {r.hi, r.lo, std::fabs(q) * rel};
}

// Taylor coefficients of asin z / z in z^2: c(n) = c(n-1) (2n-1)^2 / (2n (2n+1)).
constexpr std::array<double, 17> kAsinSeries = [] {
    std::array<double, 17> c{};
    c[0] = 1;
    for (size_t n = 1; n < c.size(); ++n) c[n] = c[n - 1] * static_cast<double>((2 * n - 1) * (2 * n - 1)) /
                                                   static_cast<double>(2 * n * (2 * n + 1));
    return c;
}();

// asin z for |z| <= 1/2, z = zh + zl: as asin_small, the series in double
// (to about 2^-36 at z = 1/2) and a Newton step on sin y = z, here with
// sin y0 from sin_fast (cos y0 to 2^-51 is enough). With delta the step,
// y0 is within 1.16 |delta| of asin z and the step leaves less than
// 0.81 delta^2.
Approx asin_fast(double zh, double zl) {
    const double t = zh * zh;
    double p = kAsinSeries.back();
    for (size_t n = kAsinSeries.size() - 2; n >= 1; --n) p = kAsinSeries[n] + t * p;
    const double y0 = zh + zh * (t * p);
    const FastSplit f = split_fast({y0, 0, 0, 0});
    const Approx sin_y0 = sin_fast(f);
    const double cos_y0 = f.ca - f.sa * f.d.hi + (f.ca * f.cm - f.sa * f.sm);  // > 0.86, to 2^-51
    const double num_lo = sin_y0.lo - zl;
    const double delta = ((sin_y0.hi - zh) + num_lo) / cos_y0;
    const DD y = two_sum(y0, -delta);
    const double err =
        sin_y0.err * 1.25 + (std::fabs(delta) + std::fabs(num_lo) + std::fabs(zl)) * 0x1p-48 + delta * delta;
    return {y.hi, y.lo, err};
}

// c - k w, k = 1 or 2 (exact products).
Approx minus_multiple(DD c, double k, const Approx& w) {
    const DD h = two_sum(c.hi, -k * w.hi);
    const double lo = c.lo - k * w.lo;
    const DD r = two_sum(h.hi, h.lo + lo);
    return {r.hi, r.lo, k * w.err + (std::fabs(h.lo) + std::fabs(lo)) * 0x1p-50};
}

// asin of the square root of a (<= 1/4), a computed exactly.
Approx asin_of_sqrt(double a) {
    const DD z = sqrt_dd(a);
    return asin_fast(z.hi, z.lo);
}

}  // namespace

namespace reference {

double sin(double x) {
    if (!std::isfinite(x)) return kNaN;
    const double ax = std::fabs(x);
    if (ax < 0x1p-27) return x;  // x - x^3/6 rounds to x
    const Reduced red = reduced(ax);
    const SinCos k = sincos_kernel(red.r);
    DD v = red.quadrant & 1 ? k.cos : k.sin;
    if (red.quadrant & 2) v = -v;
    return x < 0 ? -v.hi : v.hi;
}

double cos(double x) {
    if (!std::isfinite(x)) return kNaN;
    const double ax = std::fabs(x);
    if (ax < 0x1p-27) return 1;  // 1 - x^2/2 rounds to 1
    const Reduced red = reduced(ax);
    const SinCos k = sincos_kernel(red.r);
    DD v = red.quadrant & 1 ? k.sin : k.cos;
    if (red.quadrant == 1 || red.quadrant == 2) v = -v;
    return v.hi;
}

double tan(double x) {
    if (!std::isfinite(x)) return kNaN;
    const double ax = std::fabs(x);
    if (ax < 0x1p-27) return x;  // x + x^3/3 rounds to x
    const Reduced red = reduced(ax);
    const SinCos k = sincos_kernel(red.r);
    const DD v = red.quadrant & 1 ? -(k.cos / k.sin) : k.sin / k.cos;
    return x < 0 ? -v.hi : v.hi;
}

double asin(double x) {
    const double ax = std::fabs(x);
    if (!(ax <= 1)) return kNaN;
    if (ax < 0x1p-27) return x;  // x + x^3/6 rounds to x
    // Beyond 1/2: asin x = pi/2 - 2 asin sqrt((1 - x)/2).
    const DD y = ax <= 0.5 ? asin_small({ax}) : kHalfPi - asin_small(sqrt_dd((1 - ax) / 2)) * 2.0;
    return x < 0 ? -y.hi : y.hi;
}

double acos(double x) {
    if (!(std::fabs(x) <= 1)) return kNaN;
    if (std::fabs(x) <= 0.5) return (kHalfPi - asin_small({x})).hi;
    if (x > 0) return (asin_small(sqrt_dd((1 - x) / 2)) * 2.0).hi;
    return (kPi - asin_small(sqrt_dd((1 + x) / 2)) * 2.0).hi;
}

}  // namespace reference

namespace {

// |x| reduced and split for the fast paths of sin, cos and tan: none for
// the least and the largest arguments, NaN and infinity, which the full
// evaluation takes.
struct FastAngle {
    int quadrant;
    FastSplit split;
};

std::optional<FastAngle> fast_angle(double x) {
    const double ax = std::fabs(x);
    if (!(ax >= 0x1p-27 && ax < kFastReduceLimit)) return std::nullopt;
    const FastReduced red = reduce_fast(ax);
    return FastAngle{red.quadrant, split_fast(red)};
}

}  // namespace

double sin(double x) {
    if (const std::optional<FastAngle> a = fast_angle(x)) {
        const Approx v = a->quadrant & 1 ? cos_fast(a->split) : sin_fast(a->split);
        if (rounds_to_hi(v)) {
            const double y = a->quadrant & 2 ? -v.hi : v.hi;
            return x < 0 ? -y : y;
        }
    }
    return reference::sin(x);
}

double cos(double x) {
    if (const std::optional<FastAngle> a = fast_angle(x)) {
        const Approx v = a->quadrant & 1 ? sin_fast(a->split) : cos_fast(a->split);
        if (rounds_to_hi(v)) return a->quadrant == 1 || a->quadrant == 2 ? -v.hi : v.hi;
    }
    return reference::cos(x);
}

double tan(double x) {
    if (const std::optional<FastAngle> a = fast_angle(x)) {
        const Approx s = sin_fast(a->split), c = cos_fast(a->split);
        const Approx v = a->quadrant & 1 ? divide(c, s) : divide(s, c);
        if (rounds_to_hi(v)) {
            const double y = a->quadrant & 1 ? -v.hi : v.hi;
            return x < 0 ? -y : y;
        }
    }
    return reference::tan(x);
}

double asin(double x) {
    const double ax = std::fabs(x);
    if (ax >= 0x1p-27 && ax <= 1) {  // not for NaN
        // Beyond 1/2: asin x = pi/2 - 2 asin sqrt((1 - x)/2).
        const Approx y = ax <= 0.5 ? asin_fast(ax, 0) : minus_multiple(kHalfPi, 2, asin_of_sqrt((1 - ax) / 2));
        if (rounds_to_hi(y)) return x < 0 ? -y.hi : y.hi;
    }
    return reference::asin(x);
}

double acos(double x) {
    if (std::fabs(x) <= 1) {
        Approx y;
        if (std::fabs(x) <= 0.5) {
            y = minus_multiple(kHalfPi, 1, asin_fast(x, 0));
        } else if (x > 0) {
            const Approx w = asin_of_sqrt((1 - x) / 2);
            y = {w.hi * 2, w.lo * 2, w.err * 2};
        } else {
            y = minus_multiple(kPi, 2, asin_of_sqrt((1 + x) / 2));
        }
        if (rounds_to_hi(y)) return y.hi;
    }
    return reference::acos(x);
}

double exp(double x) {
    if (std::isnan(x)) return kNaN;
    if (x > 709.8) return kInf;
    if (x < -745.2) return 0;
    const Scaled e = exp_scaled({x});
    return scaled(e.m.hi, e.k);
}

double log(double x) {
    if (!(x >= 0)) return kNaN;
    if (x == 0) return -kInf;
    if (x == kInf) return kInf;
    return log_dd(x).hi;
}

double log10(double x) {
    if (!(x >= 0)) return kNaN;
    if (x == 0) return -kInf;
    if (x == kInf) return kInf;
    return (log_dd(x) * kInvLn10).hi;
}

namespace {

// 10^n for n from -22 to 22, the nearest doubles (exact from 10^0 on):
// the bits the evaluation gives, without its cost. The charts take these
// for their tick steps and decimals, thousands of times per run.
constexpr double kPowersOfTen[] = {
    1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11, 1e-10, 1e-9, 1e-8,
    1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,   1e2,   1e3,   1e4,   1e5,   1e6,  1e7,
    1e8,   1e9,   1e10,  1e11,  1e12,  1e13,  1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21, 1e22};
constexpr int kLeastTabledPower = -22;
static_assert(std::size(kPowersOfTen) == 45);

}  // namespace

double pow(double x, double y) {
    if (x == 10 && y >= kLeastTabledPower && y <= -kLeastTabledPower && std::floor(y) == y)
        return kPowersOfTen[static_cast<int>(y) - kLeastTabledPower];
    // The special cases as C99 gives them.
    if (y == 0 || x == 1) return 1;
    if (std::isnan(x) || std::isnan(y)) return kNaN;
    const double ax = std::fabs(x);
    if (std::isinf(y)) {
        if (ax == 1) return 1;
        return (ax < 1) == (y < 0) ? kInf : 0;
    }
    const bool integer = std::floor(y) == y;
    const bool odd = integer && std::fabs(y) < 0x1p53 && std::fmod(y, 2) != 0;
    const double sign = std::signbit(x) && odd ? -1 : 1;
    if (x == 0 || std::isinf(x)) return sign * ((x == 0) == (y < 0) ? kInf : 0);
    if (x < 0 && !integer) return kNaN;
    // |y ln|x|| > 2000 for any |x| other than 1.
    if (std::fabs(y) > 0x1p64) return sign * ((ax < 1) == (y < 0) ? kInf : 0);
    const DD z = log_dd(ax) * y;
    if (z.hi > 709.8) return sign * kInf;
    if (z.hi < -745.2) return sign * 0.0;
    const Scaled e = exp_scaled(z);
    return sign * scaled(e.m.hi, e.k);
}

}  // namespace dorvane::math
