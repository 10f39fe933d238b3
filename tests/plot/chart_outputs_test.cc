// --html and --svg through the command line: the report stays the same to
// the byte, the outputs are deterministic, existing files are refused, and
// a failed run leaves a page that ends properly.
#include <gtest/gtest.h>

#include <cmath>

#include "chart_reading.h"

namespace dorvane::testing {
namespace {

const fs::path kExamples = fs::path(DORVANE_TEST_DATA) / ".." / ".." / "examples";

// The SVG files are the same with --html (whose exporter then writes them)
// as without it, and each is the page's chart of its id as it is.
TEST(ChartOutputs, ReportUnchangedAndOutputsDeterministic) {
    for (const char* example : {"cu_clay_standard.dat", "cd_sand_extended.dat", "uu_clay_short.dat"}) {
        Scratch plain, a, b, svg_alone;
        for (const Scratch* s : {&plain, &a, &b, &svg_alone}) fs::copy(kExamples / example, s->dir / "IN.DAT");
        ASSERT_EQ(run_program(plain.dir, {"IN.DAT", "R.OUT"}).status, 0);
        ASSERT_EQ(run_program(svg_alone.dir, {"IN.DAT", "R.OUT", "--svg", "svg"}).status, 0);
        for (const Scratch* s : {&a, &b})
            ASSERT_EQ(run_program(s->dir, {"IN.DAT", "R.OUT", "--html", "R.html", "--svg", "svg"}).status, 0)
                << example;
        EXPECT_EQ(slurp(a.dir / "R.OUT"), slurp(plain.dir / "R.OUT")) << example;
        // The page names the files by their absolute paths; all else is equal.
        EXPECT_EQ(replace_all(slurp(a.dir / "R.html"), a.dir.string(), "@"),
                  replace_all(slurp(b.dir / "R.html"), b.dir.string(), "@"))
            << example;
        const std::set<std::string> svgs = files_below(a.dir / "svg");
        EXPECT_EQ(svgs, files_below(b.dir / "svg"));
        EXPECT_EQ(svgs, files_below(svg_alone.dir / "svg"));
        const std::string page = slurp(a.dir / "R.html");
        for (const std::string& f : svgs) {
            const std::string file = slurp(a.dir / "svg" / f);
            EXPECT_EQ(file, slurp(b.dir / "svg" / f)) << f;
            EXPECT_EQ(file, slurp(svg_alone.dir / "svg" / f)) << f;
            const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
            ASSERT_EQ(file.rfind(declaration, 0), 0u) << f;
            const std::string element = file.substr(declaration.size());
            EXPECT_NE(page.find("\n" + element), std::string::npos) << f;
            EXPECT_NE(element.find(" id=\"" + f.substr(0, f.size() - 4) + "\""), std::string::npos) << f;
        }
        EXPECT_TRUE(svgs.count("t3-path.svg") && svgs.count("run-mohr-total-max-deviator.svg") +
                                                       svgs.count("run-mohr-effective-max-deviator.svg"))
            << example;
    }
}

TEST(ChartOutputs, PageIsSelfContained) {
    Scratch s;
    fs::copy(kExamples / "cd_sand_extended.dat", s.dir / "IN.DAT");
    ASSERT_EQ(run_program(s.dir, {"IN.DAT", "R.OUT", "--html", "R.html"}).status, 0);
    const std::string page = slurp(s.dir / "R.html");
    // The only address is the SVG namespace, which names and fetches nothing.
    EXPECT_EQ(count(page, "http"), count(page, "xmlns=\"http://www.w3.org/2000/svg\""));
    for (const char* fetch : {"src=", "href=", "<link", "<script", "@import"})
        EXPECT_EQ(page.find(fetch), std::string::npos) << fetch;
    EXPECT_EQ(count(page, "url("), count(page, "url(#"));
    EXPECT_EQ(count(page, "<section class=\"test\""), 3u);
    // Four charts per test; the series: effective circles of each criterion and the paths.
    EXPECT_EQ(count(page, "<svg "), 15u);
    // Report option 9: the ultimate reading is marked on the four charts of each test.
    EXPECT_EQ(count(page, "class=\"series ultimate\""), 3u * 4u);
}

// Each test's heading: its counter and the test number it carries; a test of
// the short layout carries none.
TEST(ChartOutputs, TestHeadings) {
    for (const auto& [example, heading] : {std::pair{"cu_clay_standard.dat", "<h2>Test 2, test number 102</h2>"},
                                           std::pair{"uu_clay_short.dat", "<h2>Test 2</h2>"}}) {
        Scratch s;
        fs::copy(kExamples / example, s.dir / "IN.DAT");
        ASSERT_EQ(run_program(s.dir, {"IN.DAT", "R.OUT", "--html", "R.html"}).status, 0);
        const std::string page = slurp(s.dir / "R.html");
        EXPECT_NE(page.find(heading), std::string::npos) << example;
        EXPECT_EQ(count(page, "<h2>Test "), 3u) << example;
    }
}

// A test gets a chart of what it measured only: the change of pore
// pressure for an undrained test whose pore pressure changed, the
// volumetric strain for a drained test whose volume changed; the UU
// series measured neither (its pore pressure stays at 4e-6 kgf/cm2).
TEST(ChartOutputs, ChartsOfWhatTheTestMeasured) {
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"uu_clay_short.dat", {"deviator", "path", "stress-ratio"}},
        {"cu_clay_standard.dat", {"deviator", "pore-pressure", "path", "stress-ratio"}},
        {"cd_sand_extended.dat", {"deviator", "volume", "path", "stress-ratio"}},
    };
    for (const auto& [example, names] : cases) {
        Scratch s;
        fs::copy(kExamples / example, s.dir / "IN.DAT");
        ASSERT_EQ(run_program(s.dir, {"IN.DAT", "R.OUT", "--svg", "svg"}).status, 0) << example;
        std::set<std::string> want;
        for (const char* test : {"t1-", "t2-", "t3-"})
            for (const std::string& n : names) want.insert(test + n + ".svg");
        std::set<std::string> got;
        for (const std::string& f : files_below(s.dir / "svg"))
            if (f[0] == 't') got.insert(f);
        EXPECT_EQ(got, want) << example;
    }
}

// The test charts against readings.csv: the deviator chart plots S1-S3
// (not half of it) in kPa, its strain axis from 0 though a reading is at
// -0.00004 %; the volumetric strain is the change since the
// first reading, compression positive (VOLSTRN grows with the volume); the
// change of pore pressure is P.P. less its first value, in kPa.
TEST(ChartOutputs, TestChartsPlotTheirQuantitiesInSi) {
    struct Case {
        const char* example;
        const char* test;
        const char* chart;
        double (*expected)(const std::map<std::string, std::string>& reading,
                           const std::map<std::string, std::string>& first);
    };
    auto d = [](const std::map<std::string, std::string>& r, const char* k) { return std::stod(r.at(k)); };
    static decltype(d) get = d;
    const Case cases[] = {
        {"cu_clay_standard.dat", "3", "deviator",
         [](const auto& r, const auto&) { return (get(r, "SIG1C_kgf_cm2") - get(r, "SIG3C_kgf_cm2")) * 98.07; }},
        {"cu_clay_standard.dat", "2", "pore-pressure",
         [](const auto& r, const auto& f) { return (get(r, "PP_kgf_cm2") - get(f, "PP_kgf_cm2")) * 98.07; }},
        {"cd_sand_extended.dat", "2", "volume",
         [](const auto& r, const auto& f) { return get(f, "VOLSTRN_pct") - get(r, "VOLSTRN_pct"); }},
    };
    for (const Case& c : cases) {
        Scratch s;
        fs::copy(kExamples / c.example, s.dir / "IN.DAT");
        ASSERT_EQ(run_program(s.dir, {"IN.DAT", "R.OUT", "--svg", "svg", "--csv", "csv"}).status, 0);
        std::vector<std::map<std::string, std::string>> readings;
        for (const auto& r : csv_records(slurp(s.dir / "csv" / "readings.csv")))
            if (r.at("test") == c.test) readings.push_back(r);
        const std::string svg = slurp(s.dir / "svg" / std::string("t").append(c.test).append("-").append(c.chart).append(".svg"));
        const Mapping m = mapping_at(svg, svg.find("class=\"plot\""));
        // The strain axis starts at 0 (test 3 of the CU series has a reading of -0.00004 %).
        EXPECT_EQ(m.x0, 0) << c.chart;
        const auto points = polyline_values(svg, svg.find("class=\"series curve\""), m);
        ASSERT_EQ(points.size(), readings.size()) << c.chart;
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].first, d(readings[i], "AXSTRN_pct"), m.x_tolerance()) << c.chart << i;
            EXPECT_NEAR(points[i].second, c.expected(readings[i], readings[0]), 2 * m.y_tolerance())
                << c.chart << i;
        }
    }
}

TEST(ChartOutputs, ExistingFilesAreRefused) {
    {  // The page: refused before the run, nothing of the run is left.
        Scratch s;
        fs::copy(kExamples / "cu_clay_standard.dat", s.dir / "IN.DAT");
        spit(s.dir / "R.html", "keep me\n");
        const Outcome o = run_program(s.dir, {"IN.DAT", "R.OUT", "--csv", "csv", "--html", "R.html"});
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, "dorvane: severe (10): cannot overwrite existing file, unit 11, file @DIR@/R.html\n");
        EXPECT_EQ(slurp(s.dir / "R.html"), "keep me\n");
        EXPECT_EQ(files_below(s.dir), (std::set<std::string>{"IN.DAT", "R.html"}));
    }
    {  // An SVG file: made as the run goes, so the run stops at it.
        Scratch s;
        fs::copy(kExamples / "cu_clay_standard.dat", s.dir / "IN.DAT");
        fs::create_directories(s.dir / "svg");
        spit(s.dir / "svg" / "t2-pore-pressure.svg", "keep me\n");
        const Outcome o = run_program(s.dir, {"IN.DAT", "R.OUT", "--svg", "svg"});
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, "dorvane: severe (10): cannot overwrite existing file, unit 12, file "
                         "@DIR@/svg/t2-pore-pressure.svg\n");
        EXPECT_EQ(slurp(s.dir / "svg" / "t2-pore-pressure.svg"), "keep me\n");
        EXPECT_FALSE(fs::exists(s.dir / "svg" / "t2-path.svg"));
    }
}

TEST(ChartOutputs, FailedRunEndsThePageWithTheError) {
    Scratch s;
    const std::string full = slurp(kExamples / "cu_clay_standard.dat");
    size_t cut = 0;
    for (int k = 0; k < 3; ++k) cut = full.find("CU TRIAXIAL TEST", cut + 1);
    spit(s.dir / "IN.DAT", full.substr(0, full.find('\n', cut + 200) + 1));
    const Outcome o = run_program(s.dir, {"IN.DAT", "R.OUT", "--html", "R.html"});
    ASSERT_EQ(o.status, 1);
    const std::string page = replace_all(slurp(s.dir / "R.html"), s.dir.string(), "@DIR@");
    EXPECT_EQ(count(page, "<section class=\"test\""), 2u);
    EXPECT_EQ(page.find("id=\"run\""), std::string::npos);
    EXPECT_NE(page.find("<p class=\"error\">The run ended in an error: " + o.err.substr(0, o.err.find('\n'))),
              std::string::npos);
    const std::string end = "<footer id=\"end\"></footer>\n</body>\n</html>\n";
    EXPECT_EQ(page.substr(page.size() - end.size()), end);
}

// The series' charts against fits.csv and failure_points.csv: in the Mohr
// plane of each criterion and stresses the least-squares line is
// tau = c + sigma tan(phi), each circle has the test's s (or s') as its
// centre and t as its radius; on the paths the line is
// t = c cos(phi) + s' sin(phi).
TEST(ChartOutputs, EnvelopesAndMohrCirclesFromTheFits) {
    Scratch s;
    fs::copy(kExamples / "cu_clay_standard.dat", s.dir / "IN.DAT");
    ASSERT_EQ(run_program(s.dir, {"IN.DAT", "R.OUT", "--svg", "svg", "--csv", "csv"}).status, 0);
    const auto fits = csv_records(slurp(s.dir / "csv" / "fits.csv"));
    const auto points = csv_records(slurp(s.dir / "csv" / "failure_points.csv"));
    const double pi = std::acos(-1.0);
    auto fit = [&](const std::string& criterion, const std::string& set) {
        for (const auto& f : fits)
            if (f.at("criterion") == criterion && f.at("result_set") == set && f.at("fit") == "ordinary_linear")
                return std::pair{std::stod(f.at("c_kPa")), std::stod(f.at("phi_deg")) * pi / 180};
        ADD_FAILURE() << criterion << set;
        return std::pair{0.0, 0.0};
    };
    const char* const cases[][3] = {
        {"max_deviator", "1", "run-mohr-effective-max-deviator.svg"},
        {"max_deviator", "2", "run-mohr-total-max-deviator.svg"},
        {"max_stress_ratio", "1", "run-mohr-effective-max-stress-ratio.svg"},
        {"max_stress_ratio", "2", "run-mohr-total-max-stress-ratio.svg"},
    };
    for (const auto& [criterion, set, file] : cases) {
        const auto [c, phi] = fit(criterion, set);
        const std::string mohr = slurp(s.dir / "svg" / file);
        const Mapping mm = mapping_at(mohr, mohr.find("class=\"plot\""));
        const auto line = polyline_values(mohr, mohr.find("class=\"series fit-ordinary\""), mm);
        ASSERT_EQ(line.size(), 2u) << file;
        EXPECT_NEAR(line[0].second, c, mm.y_tolerance()) << file;
        EXPECT_NEAR((line[1].second - line[0].second) / (line[1].first - line[0].first), std::tan(phi), 1e-4) << file;
        // One unit is as long on both axes: the circles are round.
        EXPECT_NEAR((mm.x1 - mm.x0) / mm.width, (mm.y1 - mm.y0) / mm.height, 1e-9) << file;
        size_t at = mohr.find("class=\"plot\"");
        int circles = 0;
        for (const auto& p : points) {
            if (p.at("criterion") != criterion || p.at("result_set") != set) continue;
            at = mohr.find("class=\"series circle\"", at + 1);
            ASSERT_NE(at, std::string::npos) << file;
            const auto circle = polyline_values(mohr, at, mm);
            const double sig = std::stod(p.at("s_kPa")), tau = std::stod(p.at("t_kPa"));
            EXPECT_NEAR(circle.front().first, sig - tau, mm.x_tolerance()) << file;
            EXPECT_NEAR(circle.back().first, sig + tau, mm.x_tolerance()) << file;
            EXPECT_NEAR(circle[circle.size() / 2].first, sig, mm.x_tolerance()) << file;
            EXPECT_NEAR(circle[circle.size() / 2].second, tau, mm.y_tolerance()) << file;
            ++circles;
        }
        EXPECT_EQ(circles, 3) << file;
    }

    const auto [c, phi] = fit("max_deviator", "1");
    const std::string paths = slurp(s.dir / "svg" / "run-paths.svg");
    const Mapping mp = mapping_at(paths, paths.find("class=\"plot\""));
    const auto line = polyline_values(paths, paths.find("class=\"series fit-ordinary\""), mp);
    ASSERT_EQ(line.size(), 2u);
    EXPECT_NEAR(line[0].first, 0, mp.x_tolerance());
    EXPECT_NEAR(line[0].second, c * std::cos(phi), mp.y_tolerance());
    EXPECT_NEAR((line[1].second - line[0].second) / (line[1].first - line[0].first), std::sin(phi), 1e-4);
}

TEST(ChartOutputs, SeveralInputsIntoFolders) {
    Scratch s;
    fs::copy(kExamples / "cu_clay_standard.dat", s.dir / "A.DAT");
    fs::copy(kExamples / "uu_clay_short.dat", s.dir / "B.DAT");
    const Outcome o =
        run_program(s.dir, {"A.DAT", "B.DAT", "--out-dir", "out", "--html", "html", "--svg", "svg"});
    ASSERT_EQ(o.status, 0) << o.err;
    const std::set<std::string> files = files_below(s.dir);
    for (const char* f : {"html/A.html", "html/B.html", "svg/A/t1-deviator.svg", "svg/B/run-mohr-total-max-deviator.svg"})
        EXPECT_TRUE(files.count(f)) << f;
}

}  // namespace
}  // namespace dorvane::testing
