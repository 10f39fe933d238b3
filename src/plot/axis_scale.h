// The scale of a chart axis: its range and round tick values, chosen from
// the values it shows and a rule for the quantity on it (its smallest
// sensible span, whether it is anchored at zero).
#pragma once

#include <string>
#include <vector>

namespace dorvane::plot {

// How an axis takes its range from its values.
struct AxisRule {
    // The range spans at least this much, in the axis's unit: a resolution
    // that makes sense for the quantity (1 kPa for a stress, 1 % for a
    // strain), so that a quantity that hardly changes is drawn flat on a
    // readable scale rather than blown up to its noise. 0: no floor.
    double min_span = 0;
    // Anchored at zero: the range reaches 0, and goes past it only for a
    // value clearly on the other side (see clearly_past_zero).
    bool from_zero = false;
};

// A value on the other side of zero from the bulk of an anchored axis is
// clearly there when it lies farther from 0 than kClearlyPastZero times the
// axis's reach on its own side, and farther than kClearlyPastZero times the
// axis's smallest span: -0.00004 % on a strain axis reaching 25 % is not
// (it is drawn at the zero edge, less than a pixel past it); -0.5 % is.
inline constexpr double kClearlyPastZero = 0.01;

struct Scale {
    double lo = 0, hi = 1, step = 1;
    std::vector<double> ticks;  // multiples of step within [lo, hi]
};

// The range of values [lo, hi] (lo > hi: no value) under the rule. The
// ends are ticks, except the end past zero of an anchored axis, which
// stops at the next fifth of a step so that a small excursion past zero
// costs little of the plot.
Scale scale_of(double lo, double hi, const AxisRule& rule);

// The same scale with its upper end moved to hi, keeping its step (equal
// scales of the Mohr plane lengthen one axis).
void extend(Scale& s, double hi);

// A round step for a range: 1, 2 or 5 times a power of ten, about target
// steps to the range.
double nice_step(double range, int target);

// Round tick values covering [lo, hi]: steps of 1, 2 or 5 times a power of
// ten, the first at or below lo, the last at or above hi.
std::vector<double> nice_ticks(double lo, double hi, int target = 6);

// Text of a tick value with as many decimals as the step needs ("0.5", "20").
std::string tick_text(double v, double step);

}  // namespace dorvane::plot
