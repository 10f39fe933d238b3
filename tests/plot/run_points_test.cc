// The run's charts hold a bounded amount for a run of any length: a few
// tests get paths and circles, more get their failure points, and beyond
// kMaxFailurePoints an even sample of them that the chart names.
#include <gtest/gtest.h>

#include "plot/run_charts.h"

namespace dorvane::plot {
namespace {

TestPoints failing(int test) {
    TestPoints p;
    p.test = test;
    p.testno = std::to_string(100 + test);
    p.failed = true;
    p.sig = 100 + test % 7;
    p.tau = 40 + test % 5;
    p.type = TestType::CD;
    for (SummaryRow& row : p.rows) {
        row.reading = 5;
        row.at.s_eff_kPa = static_cast<float>(p.sig);
        row.at.t_kPa = static_cast<float>(p.tau);
    }
    if (test <= kDetailedTests) p.path_sig = p.path_tau = {0, 10, 20};
    return p;
}

TEST(RunPoints, EvenSampleOfBoundedSize) {
    struct Case {
        int tests, stride;
        const char* which;
    };
    const Case cases[] = {
        {40, 1, "all 40 tests"},
        {1000, 1, "all 1000 tests"},
        {1001, 2, "every 2nd test, 501 of 1001"},
        {5000, 8, "every 8th test, 625 of 5000"},
        {64001, 128, "every 128th test, 501 of 64001"},
    };
    for (const Case& c : cases) {
        RunPoints points;
        for (int t = 1; t <= c.tests; ++t) points.add(failing(t));
        EXPECT_EQ(points.tests(), c.tests);
        EXPECT_EQ(points.stride(), c.stride) << c.tests;
        EXPECT_EQ(points.which(), c.which);
        ASSERT_LE(points.kept().size(), kMaxFailurePoints) << c.tests;
        for (size_t k = 0; k < points.kept().size(); ++k)
            EXPECT_EQ(points.kept()[k].test, 1 + static_cast<int>(k) * c.stride) << c.tests;
    }
}

// Up to kDetailedTests tests: a circle and a path per test; one more: the
// failure points as one series, and a legend line that says why.
TEST(RunPoints, ChartsOfManyTestsDrawFailurePoints) {
    for (int tests : {kDetailedTests, kDetailedTests + 1}) {
        RunPoints points;
        for (int t = 1; t <= tests; ++t) points.add(failing(t));
        // CD tests: the effective circles of each criterion, and the paths.
        const std::vector<NamedChart> charts = run_charts(points, {});
        ASSERT_EQ(charts.size(), 3u);
        EXPECT_EQ(charts[1].name, "mohr-effective-max-stress-ratio");
        const Chart& mohr = charts[0].chart;
        const Chart& paths = charts[2].chart;
        auto with_role = [](const Chart& c, const std::string& role) {
            int n = 0;
            for (const Series& s : c.series) n += s.role == role;
            return n;
        };
        const bool detailed = tests <= kDetailedTests;
        EXPECT_EQ(with_role(mohr, "circle"), detailed ? tests : 0);
        EXPECT_EQ(with_role(paths, "path"), detailed ? tests : 0);
        EXPECT_EQ(with_role(paths, "failure"), detailed ? tests : 1);
        if (detailed) continue;
        EXPECT_EQ(paths.series[0].x.size(), static_cast<size_t>(tests));
        EXPECT_EQ(paths.series[0].label, "Failure points of all 41 tests");
        EXPECT_EQ(paths.series[1].label, "Paths are drawn for runs of up to 40 tests");
        EXPECT_EQ(mohr.series[0].label, "Tops of the circles, all 41 tests");
        EXPECT_EQ(mohr.series[1].label, "Circles are drawn for runs of up to 40 tests");
    }
}

}  // namespace
}  // namespace dorvane::plot
