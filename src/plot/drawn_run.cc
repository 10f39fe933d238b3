#include "plot/drawn_run.h"

#include "summary/test_type.h"

namespace dorvane::plot {

namespace {

std::vector<DrawnChart> drawn_all(const std::vector<NamedChart>& charts) {
    std::vector<DrawnChart> d;
    d.reserve(charts.size());
    for (const NamedChart& c : charts) d.push_back(drawn(c.chart));
    return d;
}

}  // namespace

DrawnTest DrawnRun::after_test(const TestView& t) {
    const TestType type = test_type_of(t, chosen_);
    DrawnTest d;
    d.facts = test_facts(t, type);
    d.names = test_chart_names(d.facts);
    d.charts = drawn_all(test_charts(t, d.facts));
    points_.add(test_points(t, d.facts));
    strength_.add_test(t, type);
    return d;
}

DrawnSeries DrawnRun::at_end(const Run& run, const Envelope& env) {
    strength_.finish(run, env);
    DrawnSeries d;
    d.fits = {strength_.fits(Criterion::MaxDeviator), strength_.fits(Criterion::MaxStressRatio)};
    d.charts = drawn_all(run_charts(points_, d.fits));
    return d;
}

}  // namespace dorvane::plot
