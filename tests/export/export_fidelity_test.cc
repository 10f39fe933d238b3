// Every value of the exports, read back, prints as the report printed it:
// each report line of a test (specimen blocks, reading tables, stress path
// table, result lines, one-row tables, summary and envelope lines) is
// formed again from the CSV values and from the JSON values with the
// report's own layout, and must stand in the report, in order.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "driver/batch.h"
#include "envelope/envelope_layouts.h"
#include "records/output_unit.h"
#include "report/layouts.h"
#include "specimen/specimen_layouts.h"

namespace dorvane {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kExamples = fs::path(DORVANE_TEST_DATA) / ".." / ".." / "examples";

std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// RFC 4180 records: quoted fields may hold commas, quotes (doubled) and line ends.
std::vector<std::vector<std::string>> parse_csv(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
            else if (c == '"') quoted = false;
            else field += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            row.push_back(field);
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            row.push_back(field);
            field.clear();
            rows.push_back(row);
            row.clear();
        } else {
            field += c;
        }
    }
    EXPECT_TRUE(row.empty() && field.empty()) << "last record without CR LF";
    return rows;
}

using Record = std::map<std::string, std::string>;

std::vector<Record> csv_records(const fs::path& p) {
    const auto rows = parse_csv(slurp(p));
    std::vector<Record> records;
    for (size_t r = 1; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].size(), rows[0].size()) << p << " record " << r;
        Record rec;
        for (size_t c = 0; c < rows[0].size() && c < rows[r].size(); ++c) rec[rows[0][c]] = rows[r][c];
        records.push_back(rec);
    }
    return records;
}

float csv_number(const Record& rec, const std::string& name) {
    auto it = rec.find(name);
    EXPECT_NE(it, rec.end()) << "no column " << name;
    if (it == rec.end() || it->second.empty()) return std::nanf("");
    return std::strtof(it->second.c_str(), nullptr);
}

// A JSON value by key, in the object or one of its nested objects.
const Json* json_find(const Json& obj, const std::string& name) {
    if (obj.contains(name)) return &obj[name];
    for (const auto& [key, value] : obj.items())
        if (value.is_object() && value.contains(name)) return &value[name];
    return nullptr;
}

float json_number(const Json& obj, const std::string& name) {
    const Json* v = json_find(obj, name);
    EXPECT_NE(v, nullptr) << "no key " << name;
    if (!v || v->is_null()) return std::nanf("");
    return static_cast<float>(v->get<double>());
}

// The values of one test, from one of the two exports.
struct TestValues {
    std::function<float(const std::string&)> test;
    std::function<float(int, const std::string&)> reading;
    std::function<std::string(const std::string&)> text;
};

// The values of the envelope: the fits record, test k, strength k.
struct EnvelopeValues {
    std::function<float(const std::string&)> fits;
    std::function<float(int, const std::string&)> pair;
    std::function<float(int, const std::string&)> strength;
};

// Report lines, searched in order.
struct ReportLines {
    std::vector<std::string> lines;
    size_t at = 0;

    explicit ReportLines(const std::string& report) {
        std::istringstream s(report);
        for (std::string line; std::getline(s, line);) lines.push_back(line);
    }

    // Every line of the records formed by one WRITE must follow in the report.
    void expect(const char* layout, std::initializer_list<OutItem> items, const std::string& what) {
        std::string text;
        {
            OutputUnit unit(&text);
            unit.write(layout, items);
        }
        std::istringstream s(text);
        for (std::string line; std::getline(s, line);) {
            size_t k = at;
            while (k < lines.size() && lines[k] != line) ++k;
            if (k == lines.size()) {
                ADD_FAILURE() << what << ": no report line after line " << at + 1 << " reads\n["
                              << line << "]";
                return;
            }
            at = k + 1;
        }
    }
};

std::string padded(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

void expect_test(ReportLines& rep, const TestValues& x, const std::string& source) {
    auto v = [&](const char* name) { return x.test(name); };
    const int nread = static_cast<int>(v("NREAD"));
    const std::string what = source + " test " + std::to_string(static_cast<int>(v("test")));
    const std::string layout = x.text("layout");
    const bool short_layout = layout == "short";

    for (const char* title : {"TITLE1", "TITLE2", "TITLE3"}) {
        const std::string line = padded(x.text(title), 80);
        if (short_layout) rep.expect("(A)", {line}, what + " title");
        else rep.expect("(23X, A)", {line}, what + " title");
    }

    if (short_layout) {
        if (v("SEATOP") == 2.0f || v("SEATOP") == 3.0f)
            rep.expect(layouts::kCoefficientLine,
                       {v("COEF01"), v("COEF1M"), v("COEF2M")}, what + " coefficients");
        rep.expect(layouts::kSampleProperties,
                   {v("D_cm"), v("WCINL"), v("PR_RG_CONS_kgf_div"), v("H_cm"), v("DENSBK_g_cm3"),
                    v("S3IKGC_kgf_cm2"), v("MASS_g"), v("SATINL"), v("EXTM_kgf_cm"), v("ALPHA_deg"),
                    v("PCFPSD_cm"), v("FRACA"), v("VOIDRI"), v("VORINL")},
                   what + " sample properties");
    } else {
        rep.expect(layouts::kApparatusConstants,
                   {v("PR_RG_CONS_kgf_div"), v("D_cm"), v("WCINL"), v("TOP"), v("WCFIN"), v("DV_VINL"),
                    v("EXTM_kgf_cm"), v("ARAM_cm2"), v("H_cm"), v("SATINL"), v("MID"), v("DWC_pct"),
                    v("ALPHA_deg"), v("PM_cm"), v("SLFPR_cm3_min_kgf_cm2"), v("HSOFSH_cm"),
                    v("DENSBK_g_cm3"), v("BOT"), v("DWSPEC_g"), v("PCFPSD_cm"), v("DMANR"), v("ZEROM"),
                    v("ZEROLF_psi"), v("VORINL"), v("LE"), v("TFLPR_g"), v("GS")},
                   what + " apparatus constants");
        rep.expect(layouts::kEndOfConsolidation,
                   {v("PORFIN"), v("VORINL"), v("DPOROS_pct"), v("VOIDRF"), v("VOIDRI"),
                    v("DVOIDR_pct"), v("CAVITY_pct")},
                   what + " end of consolidation");
    }

    const float repopt = v("REPOPT");
    if (repopt == 7.0f || repopt == 9.0f) {
        for (int i = 1; i <= nread; ++i) {
            auto r = [&](const char* name) { return x.reading(i, name); };
            rep.expect(layouts::kStressPathRow,
                       {r("AXSTRN_pct"), r("DILRAT"), r("COR_AR_cm2"), r("SKPA_kPa"), r("PPKPA_kPa"),
                        r("SEFKPA_kPa"), r("TKPA_kPa")},
                       what + " stress path reading " + std::to_string(i));
        }
        rep.expect(layouts::kStressPathFailureLine,
                   {v("TCFAIL_h"), v("DVDH")}, what + " time to failure");
        rep.expect(layouts::kDvDuLine,
                   {v("DVDU")}, what + " DV/DU");
        if (v("SEATOP") == 1.0f || v("SEATOP") == 2.0f)
            rep.expect(layouts::kSeatingCorrectionLine,
                       {v("SEATCOR_div"), v("GRDPRS_MAX")}, what + " seating correction");
        return;
    }
    if (repopt == 8.0f) return;

    for (int i = 1; i <= nread; ++i) {
        auto r = [&](const char* name) { return x.reading(i, name); };
        rep.expect(layouts::kReadingsTableRow,
                   {r("APP_SIG3_psi"), r("DURATION_min"), r("VOLCH_cm3"), r("PP_kgf_cm2"), r("PARA2"),
                    r("S_DIAL_mil"), r("PR_DIA_div"), r("PARA3"), r("AXSTRN_pct"), r("VOLSTRN_pct"),
                    r("EFF_NS_kgf_cm2"), r("HALF_DEVS_kgf_cm2"), r("TOT_ST_kgf_cm2"), r("COR_AR_cm2"),
                    r("ERRAC_pct"), r("S1_S3")},
                   what + " readings table reading " + std::to_string(i));
    }
    for (int i = 1; i <= nread; ++i) {
        auto r = [&](const char* name) { return x.reading(i, name); };
        rep.expect(layouts::kTable2Row,
                   {r("AXSTRN_pct"), r("SIG1UC_kgf_cm2"), r("CMSIG1_kgf_cm2"), r("SIG1C_kgf_cm2"),
                    r("ERSIG1_pct"), r("SIG3UC_kgf_cm2"), r("CMSIG3_kgf_cm2"), r("SIG3C_kgf_cm2"),
                    r("CMDEDS_kgf_cm2"), r("CMDELR_kgf_cm2"), r("ERMCBH_pct"), r("SIG1EF_kgf_cm2"),
                    r("SIG3EF_kgf_cm2"), r("CUMFPR_g"), r("CFSIG1_kgf_cm2"), r("PERCMB_pct"),
                    r("PERCSD_pct")},
                   what + " TABLE 2 reading " + std::to_string(i));
    }
    rep.expect(layouts::kTimeToFailureLine, {v("TCFAIL_h")}, what + " time to failure");
    rep.expect(layouts::kBeddingLines,
               {v("BEDDING_cm"), v("BEDSNP_pct"), v("FRACA"), v("ASTNIN_pct"), v("BEDDING_mil"),
                v("BEDPER_pct"), v("PERBED_pct")},
               what + " bedding");
    rep.expect(layouts::kSeatingLines,
               {v("SEATING_cm"), v("STGSTN_pct"), v("SEATING_mil"), v("STGPER_pct")}, what + " seating");
    rep.expect(layouts::kKfLine,
               {static_cast<int>(v("KF")), v("TESTNO"), v("DELTAS_END_pct"), v("DWSPEC_g"), v("PPRAT")},
               what + " KF line");
    rep.expect(layouts::kTableARow,
               {v("WCINL"), v("DWCSTS_pct"), v("D_cm"), v("H_cm"), v("DENSBK_g_cm3"), v("SATINL"),
                v("CAVITY_pct"), v("PER3T4_pct"), v("PER3T8_pct"), v("TESTNO"), v("S3IPSI_psi"),
                v("DEGCON_pct"), v("PPSOSH_kgf_cm2"), v("STNRAT_mm_min"), v("FRACA")},
               what + " table A");
    rep.expect(layouts::kTableBRow,
               {v("ASTNIN_pct"), v("BEDGMM_mm"), v("PERBED_pct"), v("STGMEC_mm"), v("SGSNME"),
                v("SEATMM_mm"), v("STGSTN_pct"), v("PSGMTT_pct"), v("TCFAIL_h"), v("WCFIN"),
                v("DWCUUT_pct"), v("DWCPCU_pct"), v("DWCLEW_pct"), v("DWCMTE_pct"),
                v("SLFPR_cm3_min_kgf_cm2"), v("EXTM_kgf_cm")},
               what + " table B");
    rep.expect(layouts::kTableCRow,
               {v("ACTKFP_kgf_cm"), v("TESTNO"), v("FAILMD"), v("ALPHA_deg"), v("FAIL_DELTAS_pct"),
                v("BEDPER_pct"), v("STGPER_pct"), v("FAIL_AXSTRN_pct"), v("FAIL_VOLSTRN_pct"),
                v("FAIL_ERSIG1_pct"), v("FAIL_CMS1DS_kgf_cm2"), v("FAIL_CMS1LR_kgf_cm2"),
                v("FAIL_CMS3DS_kgf_cm2"), v("FAIL_CMS3LR_kgf_cm2"), v("FAIL_CFS1DS_kgf_cm2")},
               what + " table C");
    rep.expect(layouts::kTableDRow,
               {v("FAIL_CFS1LR_kgf_cm2"), v("FAIL_PERCMB_pct"), v("FAIL_PERCSD_pct"),
                v("FAIL_ERMCBH_pct"), v("FAIL_PP_kgf_cm2"), v("FAIL_EFF_NS_kgf_cm2"),
                v("FAIL_HALF_DEVS_kgf_cm2"), v("S3IPSI_psi"), v("S3IKGC_kgf_cm2"), v("EXTCLI_mil"),
                v("BSTNCL"), v("RBGTS3"), v("BEDSNP_pct")},
               what + " table D");
}

void expect_envelope(ReportLines& rep, const EnvelopeValues& e, int tests, float repopt,
                     const std::string& source) {
    auto f = [&](const char* name) { return e.fits(name); };
    const bool origin = f("through_origin") == 1.0f;
    const bool ordinary = f("ordinary_linear") == 1.0f;
    const bool power = f("power_curve") == 1.0f;
    const std::string what = source + " envelope";
    if (!origin && !ordinary && !power && tests < 2) return;
    if (repopt == 9.0f)
        rep.expect(layouts::kSummaryHeadingUltimate, {}, what);
    else
        rep.expect(layouts::kSummaryHeading, {}, what);
    for (int k = 1; k <= tests; ++k)
        rep.expect(layouts::kSummaryRow,
                   {e.pair(k, "SIG_1_kPa"), e.pair(k, "TAU_1_kPa"), e.pair(k, "SIG_2_kPa"),
                    e.pair(k, "TAU_2_kPa")},
                   what + " summary row " + std::to_string(k));
    if (origin) {
        rep.expect(layouts::kThroughOriginCorrelation, {f("COFZRC_1"), f("COFZRC_2")}, what);
        rep.expect(layouts::kThroughOriginPhi, {f("PHIZRC_1_deg"), f("PHIZRC_2_deg")}, what);
    }
    if (ordinary) {
        rep.expect(layouts::kOrdinaryCorrelation, {f("COFCOR_1"), f("COFCOR_2")}, what);
        rep.expect(layouts::kOrdinaryCohesion, {f("COHESN_1_kPa"), f("COHESN_2_kPa")}, what);
        rep.expect(layouts::kOrdinaryPhi, {f("PHILRG_1_deg"), f("PHILRG_2_deg")}, what);
    }
    if (power) {
        rep.expect(layouts::kPowerCurveCorrelation, {f("COFCOR_POWER_1"), f("COFCOR_POWER_2")}, what);
        rep.expect(layouts::kPowerCurveAconst, {f("ACONST_1"), f("ACONST_2")}, what);
        rep.expect(layouts::kPowerCurveBexpnt, {f("BEXPNT_1"), f("BEXPNT_2")}, what);
        auto s = [&](int k, const char* name) { return e.strength(k, name); };
        rep.expect(layouts::kStrengthTableSig,
                   {s(1, "SIG_1_kPa"), s(2, "SIG_1_kPa"), s(3, "SIG_1_kPa"), s(4, "SIG_1_kPa"),
                    s(5, "SIG_1_kPa")},
                   what);
        rep.expect(layouts::kStrengthTableTau,
                   {f("ACONST_1"), f("BEXPNT_1"), s(1, "TAU_1_kPa"), s(2, "TAU_1_kPa"),
                    s(3, "TAU_1_kPa"), s(4, "TAU_1_kPa"), s(5, "TAU_1_kPa")},
                   what);
    }
}

// An example with the report option and PARREG of its first general data
// record replaced (fields 7 and 8, columns 49 to 64).
std::string with_options(std::string text, const char* parreg, const char* repopt) {
    char fields[17];
    std::snprintf(fields, sizeof fields, "%8s%8s", parreg, repopt);
    text.replace(48, 16, fields);
    return text;
}

struct Variant {
    std::string example;
    const char* parreg;
    const char* repopt;
};

void PrintTo(const Variant& v, std::ostream* os) {
    *os << v.example << " PARREG " << v.parreg << " report option " << v.repopt;
}

class ExportsReadBack : public ::testing::TestWithParam<Variant> {};

TEST_P(ExportsReadBack, EveryValuePrintsAsTheReportPrintsIt) {
    const Variant& c = GetParam();
    char name[] = "/tmp/dorvane-export-XXXXXX";
    const fs::path dir = mkdtemp(name);
    {
        std::ofstream f(dir / "IN.DAT", std::ios::binary);
        f << with_options(slurp(kExamples / c.example), c.parreg, c.repopt);
    }
    BatchRequest req;
    req.inputs = {(dir / "IN.DAT").string()};
    req.report = (dir / "R.OUT").string();
    req.formats.set("--csv", (dir / "csv").string());
    req.formats.set("--json", (dir / "r.json").string());
    ASSERT_EQ(run_batch(req), 0);
    const std::string report = slurp(dir / "R.OUT");

    const std::vector<Record> tests = csv_records(dir / "csv" / "tests.csv");
    const std::vector<Record> readings = csv_records(dir / "csv" / "readings.csv");
    const std::vector<Record> envelope = csv_records(dir / "csv" / "envelope.csv");
    const Json doc = Json::parse(slurp(dir / "r.json"));
    const Json& run = doc.at("run");
    ASSERT_GE(tests.size(), 3u);
    ASSERT_EQ(run.at("tests").size(), tests.size());
    EXPECT_EQ(run.at("status"), 0);

    for (const char* source : {"CSV", "JSON"}) {
        const bool csv = std::string(source) == "CSV";
        ReportLines rep(report);
        rep.expect("(' *** ', A, ' :  ', A, ' RUN ON DORVANE OF 6 July 2006 ***')",
                   {run.at("report_name").get<std::string>(), run.at("input_name").get<std::string>()},
                   "header");
        size_t first_reading = 0;
        for (size_t k = 0; k < tests.size(); ++k) {
            const Json& jt = run.at("tests")[k];
            TestValues x;
            if (csv) {
                const Record& t = tests[k];
                x.test = [&](const std::string& n) { return csv_number(t, n); };
                x.text = [&](const std::string& n) { return t.at(n); };
                x.reading = [&, first_reading](int i, const std::string& n) {
                    const Record& r = readings.at(first_reading + i - 1);
                    EXPECT_EQ(r.at("reading"), std::to_string(i));
                    EXPECT_EQ(r.at("test"), t.at("test"));
                    return csv_number(r, n);
                };
            } else {
                x.test = [&](const std::string& n) { return json_number(jt, n); };
                x.text = [&](const std::string& n) { return jt.at(n).get<std::string>(); };
                x.reading = [&](int i, const std::string& n) {
                    const Json& r = jt.at("readings").at(i - 1);
                    EXPECT_EQ(r.at("reading"), i);
                    return json_number(r, n);
                };
            }
            expect_test(rep, x, source);
            first_reading += static_cast<size_t>(x.test("NREAD"));
        }
        EXPECT_EQ(first_reading, readings.size());

        EnvelopeValues e;
        const Json& je = run.at("envelope");
        auto find_record = [&](const char* kind, int number) -> const Record& {
            for (const Record& r : envelope)
                if (r.at("record") == kind && (number == 0 || r.at("number") == std::to_string(number)))
                    return r;
            ADD_FAILURE() << "no envelope record " << kind << " " << number;
            return envelope.at(0);
        };
        if (csv) {
            e.fits = [&](const std::string& n) { return csv_number(find_record("fits", 0), n); };
            e.pair = [&](int k, const std::string& n) { return csv_number(find_record("test", k), n); };
            e.strength = [&](int k, const std::string& n) { return csv_number(find_record("strength", k), n); };
        } else {
            e.fits = [&](const std::string& n) {
                if (je.contains(n)) return je.at(n).get<bool>() ? 1.0f : 0.0f;
                if (n == "SIGTOP_kPa") return json_number(je, n);
                const int set = n.find("_1") != std::string::npos ? 0 : 1;
                std::string key = n;
                key.erase(key.find(set == 0 ? "_1" : "_2"), 2);
                return json_number(je.at("result_sets").at(set), key);
            };
            e.pair = [&](int k, const std::string& n) { return json_number(je.at("tests").at(k - 1), n); };
            e.strength = [&](int k, const std::string& n) {
                return json_number(je.at("strength_table").at(k - 1),
                                   n == "SIG_1_kPa" ? "SIGFOL_kPa" : "TAUFOL_kPa");
            };
        }
        expect_envelope(rep, e, static_cast<int>(tests.size()), std::strtof(c.repopt, nullptr), source);
    }
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExportsReadBack,
    ::testing::Values(Variant{"cu_clay_standard.dat", "5", "0"}, Variant{"cu_clay_standard.dat", "4", "9"},
                      Variant{"uu_clay_short.dat", "5", "0"}, Variant{"uu_clay_short.dat", "3", "7"},
                      Variant{"cd_sand_extended.dat", "5", "0"}, Variant{"cd_sand_extended.dat", "2", "9"}),
    [](const ::testing::TestParamInfo<Variant>& info) {
        std::string n = info.param.example.substr(0, info.param.example.find('.')) + "_parreg" +
                        info.param.parreg + "_option" + info.param.repopt;
        return n;
    });

}  // namespace
}  // namespace dorvane
