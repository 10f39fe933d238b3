// The checks of an input data file as a run reads it. An observer of the
// input unit follows the file record by record (which test, which record of
// it, which field) and checks each record for what a misread file shows:
// empty lines, numbers out of their columns, records of the wrong kind,
// clocks and dials that run backwards, values the evaluation cannot use.
// Every run uses it for its warnings; --explain shows each record with them.
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "explain/clean_shape_set.h"
#include "explain/record_checks.h"
#include "records/input_unit.h"
#include "records/run_error.h"
#include "records/run_state.h"

namespace dorvane {

// Which READ of the run a record belongs to.
enum class Statement { General1, General2, Title, ReadA, ReadB, ReadC, ShortRecords, Coefficients, Reading };

// What to say about one line of the file.
struct LineNote {
    int line = 0;
    std::string text;
};

class InputChecks {
public:
    explicit InputChecks(const Run& run) : run_(run) {}

    // Follows and checks one record just read, or the record a READ failed
    // on (r.error set: followed, not checked).
    void check(const RecordSeen& r);

    // The record last checked: its line, its test (0 for general data), the
    // READ it belongs to, its role ("test 2, reading 17 of 24"), its fields
    // under their names and what was found.
    int line() const { return line_; }
    int test() const { return statement_ == Statement::General1 || statement_ == Statement::General2 ? 0 : test_; }
    Statement statement() const { return statement_; }
    std::string role() const;
    const std::vector<NamedField>& fields() const { return names_; }
    const std::vector<RecordFinding>& findings() const { return found_; }

    // "field GS (columns 17-24)" for a finding about a field, else "".
    std::string subject(const RecordFinding& f) const;

    // Tests begun so far (title lines met).
    int tests() const { return test_; }

    // After the run-time error e: the line it arose on and what the run read
    // there ("columns 17-20 hold "22B", read as VOL1 (test 3, reading 24 of
    // 30)"); none when no line is known.
    std::optional<LineNote> stop_note(const RunError& e) const;

    // After an unreadable reading that reads as text (the next test's title
    // line): the block holds fewer readings than its count, and the largest
    // step of the strain dial or the clock points at the one missing.
    std::vector<LineNote> short_block_notes() const;

private:
    void follow(const RecordSeen& r);
    void name_fields(const RecordSeen& r);
    bool shape_findings(const RecordSeen& r);
    void letters_findings(const RecordSeen& r);
    void range_findings(const RecordSeen& r);
    void range_finding(const Quantity& q, float v, int column);
    void reading_findings(const RecordSeen& r);

    const Run& run_;
    Statement statement_ = Statement::General1;
    int line_ = 0;
    int record_in_read_ = 0;
    int test_ = 0;
    int title_line_ = 0;
    int reading_ = 0;
    int nread_ = 0;
    std::vector<NamedField> names_;
    int names_key_ = -1;  // the READ, layout and form the names were made for
    // Names the content of names_ (names, columns, widths): a new number
    // for each change, the same number when the names of a READ come back
    // with the same columns, as every test's records name the same fields.
    unsigned names_version_ = 0;
    unsigned versions_ = 0;  // numbers given so far
    // The layout whose fields, taken whole in its order, names_ names; null
    // when the fields were taken otherwise.
    const Layout* names_layout_ = nullptr;
    // The names made for the records met so far, each for the READ, layout
    // and form (key) and the items it took (index and where each number
    // goes): every test's records name the same fields anew.
    struct NamesMade {
        int key = 0;
        std::vector<std::pair<int, const Real*>> items;
        std::vector<NamedField> names;
        std::array<int, 4> clock{};
        unsigned version = 0;
    };
    std::vector<NamesMade> names_made_;
    bool names_made_before(int key, const RecordSeen& r);
    std::array<int, 4> clock_ = {-1, -1, -1, -1};  // where DAY, HOUR, MINUTE and S.DIAL are, or -1
    std::vector<RecordFinding> found_;

    // The last few records whose shape showed nothing, each with the
    // version of names_ it was checked over: a record of the same shape
    // over the same fields shows nothing either. A few, as a block's
    // readings take turns between a few shapes (a clock field filled in
    // every hour, a value that gains a digit).
    struct CleanShape {
        std::string record;
        unsigned names = 0;
        bool valid = false;
    };
    std::array<CleanShape, 4> clean_shapes_;
    size_t next_clean_shape_ = 0;  // the entry replaced next, in turn
    size_t last_clean_shape_ = 0;  // the entry met last: looked at first
    // Records whose shape the input unit numbered (RecordSeen::shape): each
    // shape that showed nothing, with the names it was checked over.
    CleanShapeSet clean_numbered_;

    // The clock and strain dial of the reading before, as the run carries them.
    double day_ = 0, hour_ = 0, time_ = 0, dial_ = 0;
    bool have_clock_ = false, have_dial_ = false;
    // The readings of the current test so far: where the gap of a missing one shows.
    struct Point {
        int reading, line;
        double time, dial;
    };
    std::vector<Point> points_;

    // A field as the run read it, kept for the note after a run-time error.
    struct HeldField {
        int line = 0;
        std::string columns, text, name, role;
    };
    std::optional<HeldField> failed_;  // the field a READ failed on
    std::optional<HeldField> rnread_;  // where the readings count was read last
    std::string failed_record_;
};

}  // namespace dorvane
