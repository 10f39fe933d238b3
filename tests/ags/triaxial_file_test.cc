// The run's AGS file as tests are added: groups in the file's order, each
// location and sample once, the test type choosing TRIG/TRIT or TREG/TRET.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ags/keys_file.h"
#include "ags/refusal.h"
#include "ags/triaxial_file.h"
#include "version.h"

namespace dorvane::ags {
namespace {

const KeysFile kKeys = parse_keys(
    "test,LOCA_ID,SAMP_TOP,SAMP_REF,SAMP_TYPE,SAMP_ID,SPEC_REF,SPEC_DPTH,TYPE,COND,REM\n"
    "1,BH1,1.50,12,U,S12,A,1.55,,UNDISTURBED,\n"
    "2,BH1,1.50,12,U,S12,B,1.65,,,\n"
    "3,TP2,0.50,3,B,S3,A,0.55,UU,REMOULDED,Recompacted\n",
    "KEYS.csv");

TEST(AgsTriaxialFile, EachTestGetsItsRowsAndItsSampleOnce) {
    TriaxialFile file({"P-7", "ACME", "2026-01-02"});
    for (const KeyRow& row : kKeys.rows) {
        const TriaxialFile::TestRows rows = file.add_test(row, "CU");
        EXPECT_EQ(rows.basis, row.type == "UU" ? StressBasis::kTotal : StressBasis::kEffective);
        EXPECT_EQ(rows.stage["SPEC_REF"], row.keys.spec_ref);
    }
    EXPECT_EQ(file.rows(kLocaGroup).rows().size(), 2u);
    EXPECT_EQ(file.rows(kSampGroup).rows().size(), 2u);
    ASSERT_EQ(file.rows(kTregGroup).rows().size(), 2u);
    ASSERT_EQ(file.rows(kTrigGroup).rows().size(), 1u);
    EXPECT_EQ(file.rows(kTretGroup).rows().size(), 2u);
    const Row& cu = file.rows(kTregGroup).rows()[0];
    EXPECT_EQ(cu["TREG_TYPE"], "CU");
    EXPECT_EQ(cu["TREG_COND"], "UNDISTURBED");
    EXPECT_EQ(cu["SPEC_DPTH"], "1.55");
    const Row& uu = file.rows(kTrigGroup).rows()[0];
    EXPECT_EQ(uu["TRIG_TYPE"], "UU");
    EXPECT_EQ(uu["TRIG_REM"], "Recompacted");
    EXPECT_EQ(file.rows(kTritGroup).rows()[0]["TRIT_TESN"], "1");
    const Row& tran = file.rows(kTranGroup).rows()[0];
    EXPECT_EQ(tran["TRAN_PROD"], std::string("dorvane ") + kVersion);
    EXPECT_EQ(tran["TRAN_DATE"], "2026-01-02");
    EXPECT_EQ(tran["TRAN_RECV"], "ACME");

    // The file's order, whichever group had rows first.
    const std::string text = file.text();
    size_t at = 0;
    for (const char* group : {"PROJ", "TRAN", "LOCA", "SAMP", "TRIG", "TRIT", "TREG", "TRET", "UNIT", "TYPE", "ABBR"}) {
        const size_t next = text.find("\"GROUP\",\"" + std::string(group) + "\"");
        ASSERT_NE(next, std::string::npos) << group;
        EXPECT_GE(next, at) << group;
        at = next + 1;
    }
}

TEST(AgsTriaxialFile, RefusesAnEmptyProjectOrRecipientAndAnUnknownType) {
    EXPECT_THROW(TriaxialFile({" ", "ACME", "2026-01-02"}), Refusal);
    EXPECT_THROW(TriaxialFile({"P-7", "", "2026-01-02"}), Refusal);
    TriaxialFile file({"P-7", "ACME", "2026-01-02"});
    EXPECT_THROW(file.add_test(kKeys.rows[0], "XX"), std::invalid_argument);
    EXPECT_EQ(stress_basis("UNC"), StressBasis::kTotal);
    EXPECT_EQ(stress_basis("CIUC"), StressBasis::kEffective);
    EXPECT_EQ(stress_basis("cu"), std::nullopt);
}

}  // namespace
}  // namespace dorvane::ags
