// The chart writer: round ticks, axes that keep a sensible resolution and
// start at zero unless a value is clearly past it, markers never clipped,
// safe text, gaps for values that are not finite, and a file that stays
// well formed whatever the data.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "plot/svg_chart.h"

namespace dorvane::plot {
namespace {

size_t count(const std::string& s, const std::string& part) {
    size_t n = 0;
    for (size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
    return n;
}

struct TickCase {
    double lo, hi;
    std::vector<double> ticks;
};

TEST(ChartTicks, RoundValuesCoveringTheRange) {
    const TickCase cases[] = {
        {0, 0.364, {0, 0.1, 0.2, 0.3, 0.4}},
        {0, 237, {0, 50, 100, 150, 200, 250}},
        {81.9, 156.8, {80, 100, 120, 140, 160}},
        {-0.3, 1.2, {-0.5, 0, 0.5, 1, 1.5}},
        {0, 1e-4, {0, 2e-5, 4e-5, 6e-5, 8e-5, 1e-4}},
    };
    for (const TickCase& c : cases) {
        const std::vector<double> t = nice_ticks(c.lo, c.hi, 5);
        ASSERT_EQ(t.size(), c.ticks.size()) << c.lo << " " << c.hi;
        for (size_t i = 0; i < t.size(); ++i) EXPECT_NEAR(t[i], c.ticks[i], 1e-12) << c.lo << " " << c.hi;
    }
}

TEST(ChartTicks, LabelsWithTheDecimalsOfTheStep) {
    EXPECT_EQ(tick_text(0.1 + 0.2, 0.1), "0.3");
    EXPECT_EQ(tick_text(20, 10), "20");
    EXPECT_EQ(tick_text(-1e-17, 0.5), "0.0");
    EXPECT_EQ(tick_text(2.5e-5, 5e-6), "0.000025");
}

// The range an axis takes from its values and its rule: a stress axis
// spans at least 1 kPa (a pore pressure of a few millionths no longer
// gives ticks "0 0 0 0 0 0"); an axis anchored at zero starts there unless
// a value is clearly negative, and then stops at the next fifth of a step.
TEST(ChartAxes, RangeFromTheValuesAndTheRule) {
    struct Case {
        const char* what;
        double lo, hi;
        AxisRule rule;
        double want_lo, want_hi, want_step;
    };
    const AxisRule stress{1, true}, strain{1, true}, ratio{0.5, false};
    const Case cases[] = {
        {"pore pressure that hardly changes", 4.3e-4, 4.3e-4, stress, 0, 1, 0.2},
        {"stress of a few kPa", 0, 3.2, stress, 0, 4, 1},
        {"stress below zero only", -40, -0.2, stress, -40, 0, 10},
        {"a strain reading of -0.00004 %", -0.00004, 25.4, strain, 0, 30, 10},
        {"a strain reading of -0.5 %", -0.5, 25.4, strain, -2, 30, 10},
        {"mostly dilation", -3.1, 2.2, strain, -4, 2.4, 2},
        {"constant ratio, not anchored", 1.2, 1.2, ratio, 0.9, 1.5, 0.1},
        {"no value", INFINITY, -INFINITY, stress, 0, 1, 0.2},
        {"no rule, one value", 5, 5, AxisRule{}, 4.4, 5.6, 0.2},
    };
    for (const Case& c : cases) {
        const Scale s = scale_of(c.lo, c.hi, c.rule);
        EXPECT_NEAR(s.lo, c.want_lo, 1e-9) << c.what;
        EXPECT_NEAR(s.hi, c.want_hi, 1e-9) << c.what;
        EXPECT_NEAR(s.step, c.want_step, 1e-12) << c.what;
        ASSERT_FALSE(s.ticks.empty()) << c.what;
        EXPECT_GE(s.ticks.front(), s.lo - 1e-9) << c.what;
        EXPECT_LE(s.ticks.back(), s.hi + 1e-9) << c.what;
        // Every tick reads differently.
        std::set<std::string> labels;
        for (double t : s.ticks) labels.insert(tick_text(t, s.step));
        EXPECT_EQ(labels.size(), s.ticks.size()) << c.what;
    }
}

TEST(ChartText, EscapedAndValidUtf8) {
    EXPECT_EQ(xml_text("a<b & \"c\">"), "a&lt;b &amp; &quot;c&quot;&gt;");
    EXPECT_EQ(xml_text("φ′ = 30°"), "φ′ = 30°");
    // Bytes of an 8-bit code page, an overlong form, a cut sequence, controls.
    EXPECT_EQ(xml_text("SAND \xe9 \xC0\x80 \xE2\x80 x\x01\x7f"), "SAND ? ?? ?? x??");
}

Chart chart_of(std::vector<double> x, std::vector<double> y) {
    Series s;
    s.label = "curve";
    s.role = "curve";
    s.x = std::move(x);
    s.y = std::move(y);
    s.mark = Mark::Circle;
    // Initialised, not assigned: GCC 12 at -O3 warns (-Wrestrict) on assigning
    // these short literals to the chart's strings.
    return Chart{.id = "c", .title = "T", .x = {.title = "X (%)", .rule = {}},
                 .y = {.title = "Y (kPa)", .rule = {}}, .y2_title = "", .series = {s}, .notes = {}};
}

TEST(ChartCurves, ValuesThatAreNotFiniteLeaveGaps) {
    const double nan = std::nan(""), inf = INFINITY;
    std::string out;
    append_svg(out, chart_of({0, 1, 2, 3, 4, 5, 6}, {0, 1, nan, 3, 4, -inf, 6}), true);
    // 0-1 and 3-4 are joined; 6 stands alone: two polylines, five markers.
    EXPECT_EQ(count(out, "<polyline"), 2u);
    EXPECT_EQ(count(out, "<circle"), 5u + 1u);  // and the legend's marker
    EXPECT_EQ(out.find("nan"), std::string::npos);
    EXPECT_EQ(out.find("inf"), std::string::npos);
    // The range is taken from the finite values only: 0 to 6.
    EXPECT_NE(out.find("data-y0=\"0\" data-y1=\"6\""), std::string::npos) << out;
}

TEST(ChartCurves, NoFiniteValueStillGivesAWholeChart) {
    for (const std::vector<double>& y :
         {std::vector<double>{}, std::vector<double>{std::nan(""), INFINITY}}) {
        std::string out;
        append_svg(out, chart_of(std::vector<double>(y.size(), 1.0), y), true);
        EXPECT_EQ(out.rfind("<?xml", 0), 0u);
        EXPECT_EQ(count(out, "<polyline"), 0u);
        EXPECT_EQ(out.substr(out.size() - 7), "</svg>\n");
    }
}

TEST(ChartCurves, WildValuesStayShortAndClipped) {
    std::string out;
    append_svg(out, chart_of({0, 1, 2}, {1, 1e30, -1e38}), false);
    EXPECT_NE(out.find("clip-path=\"url(#c-clip)\""), std::string::npos);
    EXPECT_LT(out.size(), 6000u);
}

TEST(ChartCurves, SameChartSameBytes) {
    const Chart c = chart_of({0, 0.1f, 0.7f}, {0, 98.07f, 1.0f / 3});
    std::string a, b;
    append_svg(a, c, true);
    append_svg(b, c, true);
    EXPECT_EQ(a, b);
    EXPECT_NE(a.find("points=\"52.00,174.00 "), std::string::npos) << a;
}

// A marker on the very corner of the plot area (the failure point at the
// largest strain and stress) is drawn whole: outside the clip path, which
// holds the lines only.
TEST(ChartCurves, MarkersAreNeverClipped) {
    Chart c = chart_of({0, 10, 20}, {0, 5, 10});
    c.series.push_back(c.series[0]);
    c.series[1].x = {20};
    c.series[1].y = {10};
    c.series[1].role = "ultimate";
    c.series[1].line = false;
    std::string out;
    append_svg(out, c, false);
    const size_t clip = out.find("<g clip-path=");
    ASSERT_NE(clip, std::string::npos);
    const size_t clip_end = out.find("</g>", clip);
    EXPECT_EQ(out.find("<circle", clip), out.find("<circle", clip_end)) << "a marker inside the clipped group";
    EXPECT_EQ(count(out, "clip-path="), 1u) << "only the line of the curve is clipped";
    const size_t mark = out.find("<circle", out.find("series ultimate"));
    EXPECT_NE(out.find("cx=\"320.00\" cy=\"24.00\"", mark), std::string::npos) << out.substr(mark, 80);
}

}  // namespace
}  // namespace dorvane::plot
