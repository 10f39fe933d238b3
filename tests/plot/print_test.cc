// The HTML sheets printed: headless Chromium prints the page to PDF as a
// user would, and poppler's pdftohtml reads the pages back (each piece of
// text with its font size and box). Skipped when either is missing.
#include <gtest/gtest.h>

#include <regex>

#include "chart_reading.h"

namespace dorvane::testing {
namespace {

const fs::path kExamples = fs::path(DORVANE_TEST_DATA) / ".." / ".." / "examples";

bool have(const char* tool) {
    std::string command = "command -v ";
    command += tool;
    command += " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Zoom of pdftohtml: sizes and positions are in half points.
constexpr double kZoom = 2;
constexpr double kMmToPt = 72 / 25.4;

struct PrintedText {
    double top, left, width, size;  // size: the font's, in points
    std::string text;
};

struct PrintedPage {
    double width = 0, height = 0;  // points
    std::vector<PrintedText> texts;

    bool has(const std::string& part) const {
        for (const PrintedText& t : texts)
            if (t.text.find(part) != std::string::npos) return true;
        return false;
    }
    // A heading "Test 2" or "Test 2, test number 102".
    bool headed(const std::string& heading) const {
        for (const PrintedText& t : texts)
            if (t.text == heading || t.text.rfind(heading + ",", 0) == 0) return true;
        return false;
    }
    size_t times(const std::string& text) const {
        size_t n = 0;
        for (const PrintedText& t : texts) n += t.text == text;
        return n;
    }
};

// pdftohtml -xml: <page height width>, <fontspec id size>, <text top left
// width font>TEXT</text> (with <b> inside for bold text).
std::vector<PrintedPage> read_pages(const std::string& xml) {
    std::vector<PrintedPage> pages;
    std::map<std::string, double> sizes;
    static const std::regex page(R"re(<page number="\d+"[^>]* height="(\d+)" width="(\d+)")re");
    static const std::regex font(R"re(<fontspec id="(\d+)" size="(\d+)")re");
    static const std::regex text(R"re(<text top="(-?\d+)" left="(-?\d+)" width="(\d+)" height="\d+" font="(\d+)">(.*)</text>)re");
    static const std::regex tags("<[^>]*>");
    std::istringstream in(xml);
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_search(line, m, page)) {
            pages.push_back({std::stod(m[2]) / kZoom, std::stod(m[1]) / kZoom, {}});
        } else if (std::regex_search(line, m, font)) {
            sizes[m[1]] = std::stod(m[2]) / kZoom;
        } else if (std::regex_search(line, m, text) && !pages.empty()) {
            pages.back().texts.push_back({std::stod(m[1]) / kZoom, std::stod(m[2]) / kZoom, std::stod(m[3]) / kZoom,
                                          sizes.at(m[4]), std::regex_replace(m[5].str(), tags, "")});
        }
    }
    return pages;
}

// The page of the example printed to PDF by the browser, read back.
std::vector<PrintedPage> printed(const Scratch& s, const char* example) {
    fs::copy(kExamples / example, s.dir / "IN.DAT");
    const Outcome run = run_program(s.dir, {"IN.DAT", "R.OUT", "--html", "R.html"});
    EXPECT_EQ(run.status, 0) << run.err;
    std::string print = "cd ";
    print += quoted(s.dir.string());
    print += " && timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-background-networking "
             "--disable-component-update --disable-sync --no-first-run --user-data-dir=profile "
             "--no-pdf-header-footer --print-to-pdf=R.pdf R.html >log 2>&1"
             " && pdftohtml -xml -i -zoom 2 -stdout R.pdf >R.xml 2>>log";
    EXPECT_EQ(std::system(print.c_str()), 0) << slurp(s.dir / "log");
    return read_pages(slurp(s.dir / "R.xml"));
}

// Printed on A4: the run header on the first page, each test's sheet on a
// page of its own with all its charts (none split across pages) and the
// lower third of the page used, the series after them; no text under 8 pt
// (chart text too) and none past the page's margins (tables within it).
TEST(Print, EachSheetIsOneA4PageWithReadableTextWithinIt) {
    if (!have("chromium") || !have("pdftohtml"))
        GTEST_SKIP() << "chromium or pdftohtml (poppler-utils) is not installed: the print check is skipped "
                        "(.ci/run installs both with apt-get)";
    struct Case {
        const char* example;
        std::vector<std::string> chart_titles;
        size_t strain_charts;  // charts with axial strain on x
    };
    const Case cases[] = {
        {"uu_clay_short.dat", {"Deviator stress", "Stress path", "Principal stress ratio"}, 2},
        {"cu_clay_standard.dat", {"Deviator stress", "Change of pore pressure", "Stress path", "Principal stress ratio"}, 3},
        {"cd_sand_extended.dat", {"Deviator stress", "Volumetric strain", "Stress path", "Principal stress ratio"}, 3},
    };
    for (const Case& c : cases) {
        Scratch s;
        const std::vector<PrintedPage> pages = printed(s, c.example);
        ASSERT_GE(pages.size(), 5u) << c.example << ": the header, three sheets and the series";
        EXPECT_TRUE(pages[0].has("Triaxial tests of IN.DAT")) << c.example;
        EXPECT_FALSE(pages[0].headed("Test 1")) << c.example;
        for (size_t p = 0; p < pages.size(); ++p) {
            const PrintedPage& page = pages[p];
            EXPECT_NEAR(page.width, 595, 1.5) << c.example << " page " << p + 1;
            EXPECT_NEAR(page.height, 842, 1.5) << c.example << " page " << p + 1;
            for (const PrintedText& t : page.texts) {
                EXPECT_GE(t.size, 8) << c.example << " page " << p + 1 << ": " << t.text;
                EXPECT_GE(t.left, 6 * kMmToPt) << c.example << " page " << p + 1 << ": " << t.text;
                EXPECT_LE(t.left + t.width, page.width - 6 * kMmToPt) << c.example << " page " << p + 1 << ": " << t.text;
            }
        }
        for (int test = 1; test <= 3; ++test) {
            const PrintedPage& sheet = pages[static_cast<size_t>(test)];
            const std::string heading = "Test " + std::to_string(test);
            EXPECT_TRUE(sheet.headed(heading)) << c.example << " page " << test + 1;
            for (const std::string& title : c.chart_titles) EXPECT_TRUE(sheet.has(title)) << c.example << test << title;
            EXPECT_EQ(sheet.times("Axial strain (%)"), c.strain_charts) << c.example << " test " << test;
            double lowest = 0;
            for (const PrintedText& t : sheet.texts) lowest = std::max(lowest, t.top);
            EXPECT_GT(lowest, sheet.height * 2 / 3) << c.example << " test " << test;
            size_t headed = 0;  // on the header and the sheets (the series names the tests too)
            for (size_t p = 0; p < 4; ++p) headed += pages[p].headed(heading);
            EXPECT_EQ(headed, 1u) << c.example << " test " << test;
        }
        EXPECT_TRUE(pages[4].has("The series: 3 tests")) << c.example;
    }
}

}  // namespace
}  // namespace dorvane::testing
