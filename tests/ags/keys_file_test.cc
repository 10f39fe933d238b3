// The sample register: what a good one gives, and each fault it is refused for.
#include <gtest/gtest.h>

#include "ags/decimal.h"
#include "ags/keys_file.h"
#include "ags/refusal.h"

namespace dorvane::ags {
namespace {

std::string metres(const Decimal& d) { return fixed_places(d, 2); }

// BOM, CR LF, quoted fields with commas, quotes and a line end, columns in
// any letter case, codes in lower case, spaces around values, a trailing
// row of empty fields.
TEST(AgsKeysFile, ReadsARegisterKeyedByPlace) {
    const KeysFile keys = parse_keys(
        "\xEF\xBB\xBFtest,LOCA_ID,SAMP_TOP,SAMP_REF,SAMP_TYPE,SAMP_ID,SPEC_REF,SPEC_DPTH,type,Cond,SPEC_DESC,REM\r\n"
        "1,BH1,1.50,12,u,BH1-U12,A,1.505,cu,undisturbed,\"Firm grey CLAY, \"\"fissured\"\"\",\r\n"
        "2, BH1 ,1.5,12,U,BH1-U12,B,1.60,,,\"Stiff\r\nbrown CLAY\", Gr\xC3\xBCn \r\n"
        ",,,,,,,,,,,\r\n",
        "KEYS.csv");
    EXPECT_FALSE(keys.by_test_number);
    ASSERT_EQ(keys.rows.size(), 2u);
    const KeyRow& a = keys.rows[0];
    EXPECT_EQ(a.line, 2);
    EXPECT_EQ(a.test, 1);
    EXPECT_EQ(a.keys.loca_id, "BH1");
    EXPECT_EQ(metres(a.keys.samp_top), "1.50");
    EXPECT_EQ(a.keys.samp_ref, "12");
    EXPECT_EQ(a.keys.samp_type, "U");
    EXPECT_EQ(a.keys.samp_id, "BH1-U12");
    EXPECT_EQ(a.keys.spec_ref, "A");
    EXPECT_EQ(metres(a.keys.spec_dpth), "1.51");  // the decimal given, not a binary neighbour
    EXPECT_EQ(a.type, "CU");
    EXPECT_EQ(a.cond, "UNDISTURBED");
    EXPECT_EQ(a.spec_desc, "Firm grey CLAY, \"fissured\"");
    EXPECT_EQ(a.rem, "");
    const KeyRow& b = keys.rows[1];
    EXPECT_EQ(b.line, 3);
    EXPECT_EQ(b.keys.loca_id, "BH1");
    EXPECT_EQ(b.type, "");
    EXPECT_EQ(b.spec_desc, "Stiff brown CLAY");
    EXPECT_EQ(b.rem, "Grun");
}

TEST(AgsKeysFile, ReadsARegisterKeyedByTestNumber) {
    const KeysFile keys = parse_keys(
        "SAMP_ID,test_number,LOCA_ID,SAMP_TOP,SAMP_REF,SAMP_TYPE,SPEC_REF,SPEC_DPTH\n"
        "S1,1203,TP2,0.5,B7,B,1,0.55\n"
        "S1,1204.0,TP2,0.50,B7,B,2,0.65",
        "KEYS.csv");
    EXPECT_TRUE(keys.by_test_number);
    ASSERT_EQ(keys.rows.size(), 2u);
    EXPECT_EQ(keys.rows[0].test_number, 1203.0f);
    EXPECT_EQ(keys.rows[1].test_number, 1204.0f);
    EXPECT_EQ(test_name(keys, keys.rows[1]), "test number 1204");
}

std::string refusal_of(const std::string& text) {
    try {
        parse_keys(text, "KEYS.csv");
    } catch (const Refusal& r) {
        return r.what();
    }
    return "(read)";
}

TEST(AgsKeysFile, RefusesEachFaultWithOneLine) {
    const std::string header = "test,LOCA_ID,SAMP_TOP,SAMP_REF,SAMP_TYPE,SAMP_ID,SPEC_REF,SPEC_DPTH\n";
    const std::string first = "1,BH1,1.50,12,U,S12,A,1.55\n";
    const struct {
        std::string text;
        std::string message;  // the start of the line
    } cases[] = {
        {"", "KEYS.csv: no header line"},
        {"test,LOCA_ID,DEPTH\n", "KEYS.csv:1: unknown column \"DEPTH\" (the columns are test or test_number, LOCA_ID,"},
        {"test,LOCA_ID,loca_id\n", "KEYS.csv:1: the column LOCA_ID twice"},
        {"test,LOCA_ID,\n", "KEYS.csv:1: column 3 has no name"},
        {"test,test_number,LOCA_ID\n", "KEYS.csv:1: the columns test and test_number both"},
        {"LOCA_ID,SAMP_TOP\n", "KEYS.csv:1: no column test or test_number"},
        {"test,LOCA_ID,SAMP_TOP,SAMP_REF,SAMP_TYPE,SAMP_ID,SPEC_DPTH\n", "KEYS.csv:1: no column SPEC_REF"},
        {header + first + "2,BH1,1.50,12,U,S12,B\n", "KEYS.csv:3: 7 fields where the header has 8"},
        {header + "x,BH1,1.50,12,U,S12,A,1.55\n", "KEYS.csv:2: test \"x\" is not a place in the run (1, 2, ...)"},
        {header + "0,BH1,1.50,12,U,S12,A,1.55\n", "KEYS.csv:2: test \"0\" is not a place in the run"},
        {header + "1.5,BH1,1.50,12,U,S12,A,1.55\n", "KEYS.csv:2: test \"1.5\" is not a place in the run"},
        {"test_number,LOCA_ID,SAMP_TOP,SAMP_REF,SAMP_TYPE,SAMP_ID,SPEC_REF,SPEC_DPTH\n12a,BH1,1.5,12,U,S12,A,1.55\n",
         "KEYS.csv:2: test_number \"12a\" is not a number"},
        {header + first + "2,BH1,1.50,,U,S12,B,1.65\n", "KEYS.csv:3: test 2: SAMP_REF is empty"},
        {header + first + "2,BH1,1.50,12,U,S12,\" \",1.65\n", "KEYS.csv:3: test 2: SPEC_REF is empty"},
        {header + "1,BH1,\"1,5\",12,U,S12,A,1.55\n", "KEYS.csv:2: test 1: SAMP_TOP \"1,5\" is not a depth in metres"},
        {header + "1,BH1,1.50,12,XX,S12,A,1.55\n", "KEYS.csv:2: test 1: SAMP_TYPE \"XX\" is not an AGS sample type (AMAL, B,"},
        {"test,LOCA_ID,SAMP_TOP,SAMP_REF,SAMP_TYPE,SAMP_ID,SPEC_REF,SPEC_DPTH,TYPE\n1,BH1,1.50,12,U,S12,A,1.55,QU\n",
         "KEYS.csv:2: test 1: TYPE \"QU\" is not an AGS triaxial test type (UNC, UU, UUM, CADC,"},
        {"test,LOCA_ID,SAMP_TOP,SAMP_REF,SAMP_TYPE,SAMP_ID,SPEC_REF,SPEC_DPTH,COND\n1,BH1,1.50,12,U,S12,A,1.55,soft\n",
         "KEYS.csv:2: test 1: COND \"soft\" is not an AGS sample condition (REMOULDED, UNDISTURBED)"},
        {header + first + "1,BH1,1.50,12,U,S12,B,1.65\n", "KEYS.csv:3: test 1 has a row already, on line 2"},
        // The same keys once written: depths to 2 decimals, text in ASCII.
        {header + first + "2,BH1,1.5,12,U,S12,A,1.549\n", "KEYS.csv:3: test 2 has the specimen keys of test 1 (line 2)"},
        {header + "1,BH\xC3\xA9,1.50,12,U,S12,A,1.55\n2,BHe,1.50,12,U,S12,A,1.55\n",
         "KEYS.csv:3: test 2 has the specimen keys of test 1 (line 2)"},
        {header + first + "2,BH1,2.50,12,U,S12,B,2.55\n", "KEYS.csv:3: test 2: SAMP_ID \"S12\" names another sample on line 2"},
        {header + first + "2,BH1,1.50,\"12,U,S12,B,1.65\n", "KEYS.csv:3: a quoted field is not closed"},
        {header + "1,BH1,1.50,\"12\"x,U,S12,A,1.55\n", "KEYS.csv:2: text after the closing quote of a field"},
        {header + "1,BH1,1.50,1\"2,U,S12,A,1.55\n", "KEYS.csv:2: a double quote inside a field that does not start with one"},
        {header + "1,BH1,1.50,12,U,S12,A,1.55\r2,BH1", "KEYS.csv:2: a carriage return without a line feed"},
        {header + first + "2,BH1,1.50,12,U,S12,B,1.65,caf\xE9\n", "KEYS.csv:3: not UTF-8 text"},
    };
    for (const auto& c : cases) {
        const std::string message = refusal_of(c.text);
        EXPECT_EQ(message.substr(0, c.message.size()), c.message) << c.text;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

TEST(AgsKeysFile, RefusesAFileItCannotRead) {
    try {
        read_keys("/nonexistent/KEYS.csv");
        FAIL() << "read";
    } catch (const Refusal& r) {
        EXPECT_STREQ(r.what(), "/nonexistent/KEYS.csv: cannot be read: No such file or directory");
    }
    EXPECT_THROW(read_keys("/"), Refusal);
}

}  // namespace
}  // namespace dorvane::ags
