// The AGS file's text: quoting, CR LF, groups apart, the headings shown,
// and UNIT, TYPE, ABBR and DICT listing exactly what the file uses.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "ags/ags_file.h"
#include "ags/ags_writer.h"

namespace dorvane::ags {
namespace {

// Lines joined with CR LF, each ended by one.
std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (const std::string_view l : lines) (out += l) += "\r\n";
    return out;
}

TEST(AgsWriter, WritesTheGroupsAndWhatTheyUse) {
    AgsFile file;
    file.group(kProjGroup).add_row().set("PROJ_ID", "P-1");
    Row& sample = file.group(kSampGroup).add_row();
    sample.set("LOCA_ID", "BH1");
    sample.set("SAMP_TOP", 1.5);
    sample.set("SAMP_REF", "12");
    sample.set("SAMP_TYPE", "U");
    sample.set("SAMP_ID", "S \"a\", b");  // a quote is doubled, a comma stays inside
    Row& other = file.group(kSampGroup).add_row();
    other.set("LOCA_ID", "BH1");
    other.set("SAMP_TOP", std::nan(""));  // not finite: empty
    other.set("SAMP_REF", "13");
    other.set("SAMP_TYPE", "B");
    other.set("SAMP_ID", "S13");
    Row& stage = file.group(kTritGroup).add_row();
    stage.set("TRIT_TESN", "1");
    stage.set("TRIT_CELL", 98.5);
    stage.set("TRIT_STRN", 0.0996);
    file.group(kTrigGroup);  // no rows: not written

    EXPECT_EQ(ags_text(file),
              crlf({
                  R"("GROUP","PROJ")",
                  R"("HEADING","PROJ_ID")",
                  R"("UNIT","")",
                  R"("TYPE","ID")",
                  R"("DATA","P-1")",
                  "",
                  R"("GROUP","SAMP")",
                  R"("HEADING","LOCA_ID","SAMP_TOP","SAMP_REF","SAMP_TYPE","SAMP_ID")",
                  R"("UNIT","","m","","","")",
                  R"("TYPE","ID","2DP","X","PA","ID")",
                  R"("DATA","BH1","1.50","12","U","S ""a"", b")",
                  R"("DATA","BH1","","13","B","S13")",
                  "",
                  // Key headings always; others only when a row has a value.
                  R"("GROUP","TRIT")",
                  R"("HEADING","LOCA_ID","SAMP_TOP","SAMP_REF","SAMP_TYPE","SAMP_ID","SPEC_REF","SPEC_DPTH","TRIT_TESN","TRIT_CELL","TRIT_STRN")",
                  R"("UNIT","","m","","","","","m","","kPa","%")",
                  R"("TYPE","ID","2DP","X","PA","ID","X","2DP","X","0DP","2SF")",
                  R"("DATA","","","","","","","","1","99","0.10")",
                  "",
                  R"("GROUP","UNIT")",
                  R"("HEADING","UNIT_UNIT","UNIT_DESC")",
                  R"("UNIT","","")",
                  R"("TYPE","X","X")",
                  R"("DATA","%","percentage")",
                  R"("DATA","kPa","kiloPascal")",
                  R"("DATA","m","metre")",
                  "",
                  R"("GROUP","TYPE")",
                  R"("HEADING","TYPE_TYPE","TYPE_DESC")",
                  R"("UNIT","","")",
                  R"("TYPE","X","X")",
                  R"("DATA","0DP","Value; required number of decimal places, 0")",
                  R"("DATA","2DP","Value; required number of decimal places, 2")",
                  R"("DATA","2SF","Value; required number of significant figures, 2")",
                  R"("DATA","ID","Unique Identifier")",
                  R"("DATA","PA","Text listed in ABBR Group")",
                  R"("DATA","X","Text")",
                  "",
                  R"("GROUP","ABBR")",
                  R"("HEADING","ABBR_HDNG","ABBR_CODE","ABBR_DESC")",
                  R"("UNIT","","","")",
                  R"("TYPE","X","X","X")",
                  R"("DATA","SAMP_TYPE","B","Bulk disturbed sample")",
                  R"("DATA","SAMP_TYPE","U","Undisturbed sample - open drive")",
              }));
}

// A heading of the file's own goes into DICT, and what DICT uses (its
// abbreviations, the data types PT and PU) into ABBR and TYPE.
TEST(AgsWriter, AHeadingOutsideTheDictionaryIsDefinedInDict) {
    const Heading headings[] = {{"PROJ_ID", "", "ID", true, true}, {"PROJ_XRAT", "kPa", "1DP", false, false, "A rate"}};
    const GroupDefinition proj{"PROJ", headings};
    AgsFile file;
    Row& row = file.group(proj).add_row();
    row.set("PROJ_ID", "P1");
    row.set("PROJ_XRAT", 1.25);
    const std::string text = ags_text(file);
    const size_t dict = text.find("\"GROUP\",\"DICT\"");
    ASSERT_NE(dict, std::string::npos) << text;
    EXPECT_EQ(text.substr(dict), crlf({
                                     R"("GROUP","DICT")",
                                     R"("HEADING","DICT_TYPE","DICT_GRP","DICT_HDNG","DICT_STAT","DICT_DTYP","DICT_DESC","DICT_UNIT")",
                                     R"("UNIT","","","","","","","")",
                                     R"("TYPE","PA","X","X","PA","PT","X","PU")",
                                     R"("DATA","HEADING","PROJ","PROJ_XRAT","OTHER","1DP","A rate","kPa")",
                                 }));
    for (const char* used : {R"("DATA","DICT_STAT","OTHER","Other field")",
                             R"("DATA","DICT_TYPE","HEADING","Flag to indicate definition is a HEADING")",
                             R"("DATA","PT","Text listed in TYPE Group")", R"("DATA","PU","Text listed in UNIT Group")",
                             R"("DATA","1DP","Value; required number of decimal places, 1")", R"("PROJ_XRAT")",
                             R"("1.3")"})
        EXPECT_NE(text.find(used), std::string::npos) << used;

    AgsFile standard;
    standard.group(kProjGroup).add_row().set("PROJ_ID", "P1");
    EXPECT_EQ(ags_text(standard).find("DICT"), std::string::npos);
}

TEST(AgsWriter, ARowRefusesWhatItsGroupCannotHold) {
    Row row(kTritGroup);
    EXPECT_THROW(row.set("TRIT_NONE", "x"), std::invalid_argument);
    EXPECT_THROW(row.set("TRIT_CELL", "100"), std::invalid_argument);   // text for a number
    EXPECT_THROW(row.set("TRIT_REM", 1.0), std::invalid_argument);      // a number for text
    EXPECT_THROW(row.set("TRIT_MODE", "Ductile"), std::invalid_argument);  // no AGS abbreviation
    EXPECT_THROW(row.set("SAMP_TYPE", "U+XX"), std::invalid_argument);
    row.set("SAMP_TYPE", "U+B");  // codes joined by the concatenator
    row.set("TRIT_REM", "Gr\xC3\xBCn\r\nline");
    EXPECT_EQ(row["TRIT_REM"], "Grun line");
}

}  // namespace
}  // namespace dorvane::ags
