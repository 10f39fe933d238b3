// What a run of the whole command line must leave, whatever the bytes of
// its input: checked by the fuzz_cli target on every input it makes, and
// by the regression test on the inputs kept in tests/data/fuzz/.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace dorvane::fuzzing {

namespace fs = std::filesystem;

// The run: IN.DAT into R.OUT with every export and chart; then --explain IN.DAT.
inline const std::vector<std::string> kEveryOutput = {"IN.DAT", "R.OUT",  "--csv", "csv", "--json", "r.json",
                                                      "--html", "r.html", "--svg", "svg"};
inline const std::vector<std::string> kExplain = {"--explain", "IN.DAT"};

inline std::string file_text(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline bool valid_utf8(const std::string& s) {
    try {
        (void)nlohmann::json(s).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

// Empty when the files in dir, left by the run (status) and the
// explanation (explain_status), keep the contract; else what broke.
inline std::string broken_contract(const fs::path& dir, int status, int explain_status) {
    if (status != 0 && status != 1) return "run status " + std::to_string(status);
    if (explain_status != 0 && explain_status != 1 && explain_status != 3)
        return "--explain status " + std::to_string(explain_status);
    if ((status == 1) != (explain_status == 1)) return "the run and --explain disagree on an error";
    const std::string report = file_text(dir / "R.OUT");
    if (report.rfind(" *** R.OUT        :  IN.DAT       RUN ON DORVANE OF 6 July 2006 ***\r\n", 0) != 0)
        return "report header";
    const nlohmann::json doc = nlohmann::json::parse(file_text(dir / "r.json"), nullptr, false);
    if (doc.is_discarded()) return "the JSON document does not parse";
    const nlohmann::json& run = doc["run"];
    if (run["status"] != status) return "the JSON status is not the run's";
    if (status == 1 ? !run["error"].is_string() : !run["error"].is_null()) return "the JSON error";
    const std::string page = file_text(dir / "r.html");
    const std::string end = "<footer id=\"end\"></footer>\n</body>\n</html>\n";
    if (page.size() < end.size() || page.compare(page.size() - end.size(), end.size(), end) != 0)
        return "the page does not end";
    if ((page.find("<p class=\"error\">") != std::string::npos) != (status == 1)) return "the page's error line";
    for (const char* table : {"readings.csv", "tests.csv", "envelope.csv", "summary.csv", "readings_si.csv", "fits.csv",
                              "failure_points.csv", "strength_table.csv"}) {
        const std::string csv = file_text(dir / "csv" / table);
        if (!valid_utf8(csv)) return std::string(table) + " is not UTF-8";
        if (csv.size() < 2 || csv.compare(csv.size() - 2, 2, "\r\n") != 0) return std::string(table) + " ends mid-record";
    }
    return "";
}

}  // namespace dorvane::fuzzing
