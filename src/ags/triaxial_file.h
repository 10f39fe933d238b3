// The AGS file of a run of triaxial tests, put together as the run goes:
// PROJ and TRAN first; then for each test the rows of its location (LOCA)
// and sample (SAMP), once each however many specimens share them, of its
// specimen (TRIG for a total-stress test, TREG for an effective-stress
// one) and of its test stage (TRIT or TRET), every row with the specimen
// keys of the sample register. The caller fills in the results.
//
// The rows go to temporary files as they come (spooled_rows.h) and the
// file is written from them at the end, so memory does not grow with the
// tests; only the keys of the distinct locations and samples are held, to
// write each once.
//
// A run uses it so that a refusal comes before anything is written:
//  1. before any file of the run is opened: read_keys (keys_file.h),
//     transfer_date (transfer_date.h) and this constructor; a Refusal ends
//     the run there (status 2, its line on standard error);
//  2. as each test completes: TestKeys::row_of (test_keys.h), test_rows
//     for that row, the results set on them, then add;
//  3. at the end: TestKeys::refusal(); when there is one, the AGS file is
//     not written and the run is refused as a whole (its files removed);
//     else write() gives the file's content.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "ags/ags_file.h"
#include "ags/keys_file.h"
#include "ags/spooled_rows.h"

namespace dorvane::ags {

enum class StressBasis { kTotal, kEffective };

// The groups of a test type: a TRIG_TYPE code (UU, UUM, UNC) total stress,
// a TREG_TYPE code (CU, CD, CIUC, ...) effective stress; nothing for a code
// that is neither.
std::optional<StressBasis> stress_basis(std::string_view test_type);

struct Transfer {
    std::string project_id;                   // PROJ_ID
    std::string recipient = "Not specified";  // TRAN_RECV
    std::string date;                         // TRAN_DATE, yyyy-mm-dd (transfer_date.h)
};

class TriaxialFile {
public:
    // Refusal when the project id or the recipient is empty (once ASCII).
    explicit TriaxialFile(const Transfer& transfer);

    struct TestRows {
        StressBasis basis;
        Row specimen;  // TRIG or TREG: keys, type, and the register's texts set
        Row stage;     // TRIT or TRET: keys and the stage reference (1) set
        SpecimenKeys keys;
    };

    // The rows of a test whose register row is keys; its type is the
    // register's TYPE when given, else run_type (UU, CU or CD as the run
    // found it). A type that is no triaxial test type: std::invalid_argument.
    TestRows test_rows(const KeyRow& keys, std::string_view run_type) const;

    // Adds the test's rows, with its location and sample rows unless an
    // earlier test added them. std::runtime_error when the rows cannot be
    // kept (a full disk).
    void add(const TestRows& test);

    // The values of a group's every row known only at the end (the
    // envelope on each TREG row); they go into the rows as they are written.
    Row& every_row(const GroupDefinition& group);

    // A group's rows as they stand.
    const GroupSource& rows(const GroupDefinition& group) const;

    // The whole file through put, in blocks (ags_writer.h); false when
    // the rows kept cannot be read back.
    bool write(const std::function<void(std::string_view)>& put) const;
    std::string text() const;

private:
    // The spooled group of the definition, of a const file or not.
    template <typename File>
    static auto& spooled(File& file, const GroupDefinition& group);

    GroupRows proj_{kProjGroup}, tran_{kTranGroup};
    SpooledRows loca_{kLocaGroup}, samp_{kSampGroup}, trig_{kTrigGroup}, trit_{kTritGroup}, treg_{kTregGroup},
        tret_{kTretGroup};
    std::set<std::string> locations_, samples_;
};

}  // namespace dorvane::ags
