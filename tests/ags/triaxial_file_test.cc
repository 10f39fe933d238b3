// The run's AGS file as tests are added: groups in the file's order, each
// location and sample once, the test type choosing TRIG/TRIT or TREG/TRET,
// values known at the end on every row of their group.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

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

// The rows of a group as the writer reads them.
std::vector<Row> rows_of(const TriaxialFile& file, const GroupDefinition& group) {
    std::vector<Row> rows;
    EXPECT_TRUE(file.rows(group).for_each_row([&](const Row& row) { rows.push_back(row); }));
    return rows;
}

TEST(AgsTriaxialFile, EachTestGetsItsRowsAndItsSampleOnce) {
    TriaxialFile file({"P-7", "ACME", "2026-01-02"});
    for (const KeyRow& row : kKeys.rows) {
        TriaxialFile::TestRows rows = file.test_rows(row, "CU");
        EXPECT_EQ(rows.basis, row.type == "UU" ? StressBasis::kTotal : StressBasis::kEffective);
        EXPECT_EQ(rows.stage["SPEC_REF"], row.keys.spec_ref);
        if (rows.basis == StressBasis::kEffective) rows.stage.set("TRET_DEVF", 100.0 * row.test);
        file.add(rows);
    }
    file.every_row(kTregGroup).set("TREG_PHI", 28.35);
    EXPECT_EQ(file.rows(kLocaGroup).size(), 2u);
    EXPECT_EQ(file.rows(kSampGroup).size(), 2u);
    EXPECT_EQ(rows_of(file, kSampGroup)[1]["SAMP_ID"], "S3");
    const std::vector<Row> treg = rows_of(file, kTregGroup), trig = rows_of(file, kTrigGroup);
    const std::vector<Row> tret = rows_of(file, kTretGroup);
    ASSERT_EQ(treg.size(), 2u);
    ASSERT_EQ(trig.size(), 1u);
    ASSERT_EQ(tret.size(), 2u);
    EXPECT_EQ(treg[0]["TREG_TYPE"], "CU");
    EXPECT_EQ(treg[0]["TREG_COND"], "UNDISTURBED");
    EXPECT_EQ(treg[0]["SPEC_DPTH"], "1.55");
    EXPECT_EQ(treg[1]["SPEC_REF"], "B");
    for (const Row& row : treg) EXPECT_EQ(row["TREG_PHI"], "28.4");
    EXPECT_EQ(tret[1]["TRET_DEVF"], "200");
    EXPECT_EQ(trig[0]["TRIG_TYPE"], "UU");
    EXPECT_EQ(trig[0]["TRIG_REM"], "Recompacted");
    EXPECT_EQ(rows_of(file, kTritGroup)[0]["TRIT_TESN"], "1");
    const Row tran = rows_of(file, kTranGroup)[0];
    EXPECT_EQ(tran["TRAN_PROD"], std::string("dorvane ") + kVersion);
    EXPECT_EQ(tran["TRAN_DATE"], "2026-01-02");
    EXPECT_EQ(tran["TRAN_RECV"], "ACME");

    // The file's order, whichever group had rows first; read twice, as a
    // run whose outcome changes at the end writes it again.
    const std::string text = file.text();
    EXPECT_EQ(file.text(), text);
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
    EXPECT_THROW(file.test_rows(kKeys.rows[0], "XX"), std::invalid_argument);
    EXPECT_EQ(stress_basis("UNC"), StressBasis::kTotal);
    EXPECT_EQ(stress_basis("CIUC"), StressBasis::kEffective);
    EXPECT_EQ(stress_basis("cu"), std::nullopt);
}

}  // namespace
}  // namespace dorvane::ags
