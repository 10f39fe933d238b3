// The HTML sheets opened in a real browser (headless Chromium): they load
// without errors, hold the charts of each test type, and the plotted points
// of a chart map back to the exported values. Skipped when chromium is
// missing.
#include <gtest/gtest.h>

#include "chart_reading.h"

namespace dorvane::testing {
namespace {

const fs::path kExamples = fs::path(DORVANE_TEST_DATA) / ".." / ".." / "examples";

bool have_chromium() { return std::system("command -v chromium >/dev/null 2>&1") == 0; }

struct Browsed {
    int status = -1;
    std::string dom, log;
};

// The document as the browser built it, from a profile of its own.
Browsed dump_dom(const fs::path& work, const fs::path& file) {
    const fs::path profile = work / ("profile-" + file.filename().string());
    fs::create_directories(profile);
    const std::string command =
        "timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-background-networking "
        "--disable-component-update --disable-sync --no-first-run --enable-logging=stderr --v=0 "
        "--user-data-dir=" + quoted(profile.string()) + " --dump-dom " +
        quoted("file://" + file.string()) + " > " + quoted((work / "dom").string()) + " 2> " +
        quoted((work / "log").string());
    const int raw = std::system(command.c_str());
    Browsed b;
    b.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    b.dom = slurp(work / "dom");
    b.log = slurp(work / "log");
    return b;
}

// The sheets of each test type in the browser: the page loads without a
// message; each test has the charts of what it measured and no other; the
// series page has the Mohr circles its types call for; and the deviator
// chart's peak, taken back from pixels, is summary.csv's deviator stress
// and axial strain at the max_deviator reading, the top of the curve.
TEST(Browser, SheetsOfEachTestTypeAndTheDeviatorPeakIsTheSummarys) {
    if (!have_chromium()) GTEST_SKIP() << "chromium is not installed: the browser check is skipped "
                                          "(.ci/run installs it with apt-get install chromium)";
    struct Case {
        const char* example;
        std::vector<std::string> charts, absent, series;
    };
    const Case cases[] = {
        {"uu_clay_short.dat", {"deviator", "path", "stress-ratio"}, {"pore-pressure", "volume"},
         {"run-mohr-total-max-deviator", "run-mohr-total-max-stress-ratio"}},
        {"cu_clay_standard.dat", {"deviator", "pore-pressure", "path", "stress-ratio"}, {"volume"},
         {"run-mohr-effective-max-deviator", "run-mohr-total-max-deviator", "run-mohr-effective-max-stress-ratio",
          "run-mohr-total-max-stress-ratio", "run-paths"}},
        {"cd_sand_extended.dat", {"deviator", "volume", "path", "stress-ratio"}, {"pore-pressure"},
         {"run-mohr-effective-max-deviator", "run-mohr-effective-max-stress-ratio", "run-paths"}},
    };
    for (const Case& c : cases) {
        Scratch s;
        fs::copy(kExamples / c.example, s.dir / "IN.DAT");
        const Outcome run = run_program(s.dir, {"IN.DAT", "R.OUT", "--html", "R.html", "--csv", "csv"});
        ASSERT_EQ(run.status, 0) << run.err;

        const Browsed page = dump_dom(s.dir, s.dir / "R.html");
        ASSERT_EQ(page.status, 0) << page.log;
        // Loaded to its end, nothing failed to load, no message in the console.
        EXPECT_NE(page.dom.find("<footer id=\"end\"></footer>"), std::string::npos) << c.example;
        EXPECT_EQ(page.log.find("CONSOLE"), std::string::npos) << page.log;
        EXPECT_EQ(page.log.find("net::ERR"), std::string::npos) << page.log;
        EXPECT_EQ(page.log.find("Failed to load"), std::string::npos) << page.log;

        for (const char* test : {"t1-", "t2-", "t3-"}) {
            for (const std::string& chart : c.charts)
                EXPECT_NE(page.dom.find("id=\"" + std::string(test) + chart + "\""), std::string::npos) << c.example << test << chart;
            for (const std::string& chart : c.absent)
                EXPECT_EQ(page.dom.find("id=\"" + std::string(test) + chart + "\""), std::string::npos) << c.example << test << chart;
        }
        for (const std::string& chart : c.series)
            EXPECT_NE(page.dom.find("id=\"" + chart + "\""), std::string::npos) << c.example << chart;
        EXPECT_EQ(count(page.dom, "<svg "), 3 * c.charts.size() + c.series.size()) << c.example;

        std::map<std::string, std::string> summary;
        for (const auto& r : csv_records(slurp(s.dir / "csv" / "summary.csv")))
            if (r.at("test") == "2" && r.at("criterion") == "max_deviator") summary = r;
        ASSERT_FALSE(summary.empty()) << c.example;
        const size_t chart = page.dom.find("id=\"t2-deviator\"");
        ASSERT_NE(chart, std::string::npos);
        const size_t plot = page.dom.find("class=\"plot\"", chart);
        const Mapping m = mapping_at(page.dom, plot);
        const size_t peak = page.dom.find("<circle class=\"mark\"", page.dom.find("class=\"series failure\"", plot));
        const double peak_x = m.x(std::stod(attribute(page.dom, peak, "cx")));
        const double peak_y = m.y(std::stod(attribute(page.dom, peak, "cy")));
        EXPECT_NEAR(peak_y, std::stod(summary.at("deviator_stress_kPa")), m.y_tolerance()) << c.example;
        EXPECT_NEAR(peak_x, std::stod(summary.at("axial_strain_pct")), m.x_tolerance()) << c.example;
        double top = -1e30;
        for (const auto& p : polyline_values(page.dom, page.dom.find("class=\"series curve\"", plot), m))
            top = std::max(top, p.second);
        EXPECT_NEAR(top, peak_y, m.y_tolerance()) << c.example;
    }
}

// The SVG files are XML documents of their own: the browser's strict parser
// takes each one (and does refuse a broken one, which shows the check bites).
TEST(Browser, SvgFilesParseAsXml) {
    if (!have_chromium()) GTEST_SKIP() << "chromium is not installed: the browser check is skipped";
    Scratch s;
    fs::copy(kExamples / "cd_sand_extended.dat", s.dir / "IN.DAT");
    ASSERT_EQ(run_program(s.dir, {"IN.DAT", "R.OUT", "--svg", "svg"}).status, 0);
    spit(s.dir / "broken.svg", "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"><g></svg>\n");
    const Browsed broken = dump_dom(s.dir, s.dir / "broken.svg");
    EXPECT_NE(broken.dom.find("parsererror"), std::string::npos) << broken.dom;
    for (const char* f : {"t1-deviator.svg", "t3-volume.svg", "run-paths.svg", "run-mohr-effective-max-deviator.svg"}) {
        const Browsed b = dump_dom(s.dir, s.dir / "svg" / f);
        EXPECT_EQ(b.status, 0) << f;
        EXPECT_EQ(b.dom.find("parsererror"), std::string::npos) << f;
        EXPECT_EQ(b.dom.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"chart\"", 0), 0u) << f;
    }
}

}  // namespace
}  // namespace dorvane::testing
