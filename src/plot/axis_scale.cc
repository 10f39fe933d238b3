#include "plot/axis_scale.h"

#include <algorithm>
#include <cmath>

#include "plot/fixed_text.h"
#include "records/portable_math.h"

namespace dorvane::plot {

namespace {

// Multiples of step from the one at or below lo to the one at or above hi.
std::vector<double> ticks_of(double lo, double hi, double step) {
    std::vector<double> t;
    const double first = std::floor(lo / step + 1e-9);
    const double last = std::ceil(hi / step - 1e-9);
    for (double k = first; k <= last && t.size() < 200; k += 1) t.push_back(k * step);
    return t;
}

// The multiples of step within [lo, hi].
std::vector<double> ticks_within(double lo, double hi, double step) {
    std::vector<double> t;
    for (double v : ticks_of(lo, hi, step))
        if (v >= lo - 1e-9 * step && v <= hi + 1e-9 * step) t.push_back(v);
    return t;
}

int decimals_of(double step) {
    int d = 0;
    while (d < 12 && std::fabs(step * math::pow(10.0, d) - std::round(step * math::pow(10.0, d))) > 1e-6) ++d;
    return d;
}

}  // namespace

double nice_step(double range, int target) {
    const double raw = range / target;
    const double mag = math::pow(10.0, std::floor(math::log10(raw)));
    const double f = raw / mag;
    const double nice = f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10;
    return nice * mag;
}

Scale scale_of(double lo, double hi, const AxisRule& rule) {
    if (!(lo <= hi)) {  // no value: an empty axis of the smallest span
        lo = 0;
        hi = 0;
    }
    // On an anchored axis, which end (if any) goes past zero.
    bool lo_past_zero = false, hi_past_zero = false;
    if (rule.from_zero) {
        const double up = std::max(hi, 0.0), down = std::max(-lo, 0.0);
        const double least = kClearlyPastZero * rule.min_span;
        if (up >= down) {
            lo_past_zero = down > std::max(kClearlyPastZero * up, least);
            lo = lo_past_zero ? lo : 0;
            hi = up;
        } else {
            hi_past_zero = up > std::max(kClearlyPastZero * down, least);
            hi = hi_past_zero ? hi : 0;
            lo = -down;
        }
    }
    if (hi - lo < rule.min_span) {
        if (rule.from_zero && lo == 0) hi = rule.min_span;
        else if (rule.from_zero && hi == 0) lo = -rule.min_span;
        else {
            const double mid = (lo + hi) / 2;
            lo = mid - rule.min_span / 2;
            hi = mid + rule.min_span / 2;
        }
    }
    if (hi - lo < 1e-12 * std::max(1.0, std::fabs(hi))) {  // one value and no floor
        const double pad = hi == 0 ? 1 : std::fabs(hi) * 0.1;
        lo -= pad;
        hi += pad;
    }
    Scale s;
    s.step = nice_step(hi - lo, 5);
    // Ends on ticks; the end past zero on the next fifth of a step.
    const double fifth = s.step / 5;
    s.lo = lo_past_zero ? std::floor(lo / fifth + 1e-9) * fifth : std::floor(lo / s.step + 1e-9) * s.step;
    s.hi = hi_past_zero ? std::ceil(hi / fifth - 1e-9) * fifth : std::ceil(hi / s.step - 1e-9) * s.step;
    s.ticks = ticks_within(s.lo, s.hi, s.step);
    return s;
}

void extend(Scale& s, double hi) {
    s.hi = hi;
    s.ticks = ticks_within(s.lo, hi, s.step);
}

std::vector<double> nice_ticks(double lo, double hi, int target) {
    if (!(hi > lo)) return {lo};
    return ticks_of(lo, hi, nice_step(hi - lo, target));
}

std::string tick_text(double v, double step) { return fixed_text(v, decimals_of(step)); }

}  // namespace dorvane::plot
