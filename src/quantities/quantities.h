// The table of quantities: every value the program reads or derives that
// an output carries (input fields, the run's and the test's values, the
// specimen state, per-reading results, test results, envelope results) is
// declared once, with its name in the code, its label in the report, the
// unit it is stored in, the SI unit and factor it converts to, a short
// meaning and how to reach it. The export columns, the explainer's field
// names and range rules and the data dictionary (docs/data-dictionary.md)
// all come from it.
//
// An export column is named code + unit suffix: SIG1C in kgf/cm2 is
// SIG1C_kgf_cm2; ratios, codes and counts carry no suffix (WCINL, KCU).
#pragma once

#include <array>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "envelope/envelope.h"
#include "quantities/si_values.h"
#include "readings/readings.h"
#include "records/real.h"
#include "records/run_state.h"
#include "specimen/specimen.h"

namespace dorvane {

enum class Unit : unsigned char {
    None,       // a code, a switch, a count or a number without unit
    Ratio,      // a fraction (strain, water content): 0.25 for 25 %
    Percent,
    KgfPerCm2,  // stress
    KPa,
    Psi,        // cell pressure as read
    Cm,
    Mm,
    Mil,        // 0.001 in: dial divisions
    Cm2,
    Cm3,
    Gram,
    GramPerCm3,
    Kgf,
    KgfPerDivision,
    KgfPerCm,
    Degree,
    Radian,
    Day,
    Hour,
    Minute,
    Division,   // dial divisions of the ring or the strain dial
    MmPerMinute,
    LeakFactor,  // cm3 per minute per kgf/cm2
    PercentPerHour,
};

struct UnitInfo {
    std::string_view suffix;   // of an export column's name: "_kgf_cm2" ("" for none)
    std::string_view text;     // as the data dictionary writes it: "kgf/cm2"
    std::string_view si_text;  // the SI unit a value converts to ("" none defined)
    std::string_view si_suffix;  // of an SI column's name: "_kPa"
    float si_factor;           // the SI value is si_factor x the stored value
};

const UnitInfo& unit_info(Unit unit);

// The state of one test after its report lines.
struct TestView {
    const Run& run;
    const Specimen& sp;
    const Readings& rd;
};

// One value of an output: a stored real, an integer, a text, or nothing (a
// value that does not apply, such as the ultimate reading outside report
// option 9).
struct Cell {
    enum class Kind { Real, Int, Text, Empty };
    Kind kind = Kind::Empty;
    float f = 0.0f;
    int i = 0;
    std::string_view s;

    Cell() = default;
    Cell(Real r) : kind(Kind::Real), f(r.v) {}
    Cell(int n) : kind(Kind::Int), i(n) {}
    Cell(std::string_view t) : kind(Kind::Text), s(t) {}
};

// What a quantity belongs to; the groups of tests.csv and of the JSON
// document's test objects follow it.
enum class Scope {
    Test,         // the test's identity (test, TESTNO, layout, titles, counts)
    GeneralData,  // general data records and the run's values from them
    TestRecord,   // the specimen and apparatus records of a test
    Specimen,     // the specimen state before shearing
    Result,       // single results of the test
    Reading,      // per reading (readings.csv)
    Envelope,     // the strength envelopes of the run (envelope.csv)
    // The laboratory's deliverables, in SI with plain names.
    SiReading,      // per reading (readings_si.csv; summary.csv at the criterion's reading)
    SiSpecimen,     // per specimen (summary.csv)
    Summary,        // the other columns of summary.csv
    Fits,           // fits.csv
    FailurePoints,  // failure_points.csv
    StrengthTable,  // strength_table.csv
};

// Values an input field must take for the evaluation to use it; the rule
// says so in words ("the specimen height (cm) must be above 0").
struct ValidRange {
    float lo = -std::numeric_limits<float>::infinity();
    bool lo_open = false;  // the value must be above lo (else at least lo)
    float hi = std::numeric_limits<float>::infinity();
    std::string_view rule;  // empty: no range
    // Values outside the range that a laboratory may type for an unusual
    // soil (a peat's water content, a specimen that swelled) lie in
    // (note_above, note_up_to]: the explainer only notes them.
    float note_above = std::numeric_limits<float>::infinity();
    float note_up_to = std::numeric_limits<float>::infinity();

    // A NaN is never within.
    bool within(float v) const { return (lo_open ? v > lo : v >= lo) && v <= hi; }
    bool only_noted(float v) const { return v > note_above && v <= note_up_to; }
};

struct Quantity {
    std::string_view code;     // in the code and the exports: "PR_RG_CONS"
    std::string_view label;    // as the report and the input file's description write it: "PR.RG.CONS"
    Unit unit;                 // as stored
    Scope scope;
    std::string_view meaning;
    // How to reach it: the value of a test (every scope but Reading and
    // Envelope), the value at reading i (Reading).
    Cell (*of_test)(const TestView&) = nullptr;
    Cell (*at_reading)(const TestView&, int i) = nullptr;
    // Where it is stored, when it is a member of its own.
    Real InputFields::*field = nullptr;
    ReadingArray Readings::*reading = nullptr;
    std::array<Real, 3> Envelope::*per_set = nullptr;  // results sets 1 and 2
    AllTestsTable Envelope::*all_tests = nullptr;      // per test and result set
    std::array<Real, 13> Envelope::*strength = nullptr;  // the strength table's rows
    Real Envelope::*envelope_value = nullptr;
    // Where an SI value goes (scopes SiReading and SiSpecimen): the code is
    // then the member's name, the column's name, its SI unit included.
    Real ReadingSi::*si_reading = nullptr;
    Real SpecimenSi::*si_specimen = nullptr;
    ValidRange valid;          // input fields the explainer checks

    // code + unit suffix: "SIG1C_kgf_cm2"; an SI value's code as it is
    // ("deviator_stress_kPa").
    std::string column() const;
};

// Layout of the test records: "short", "standard" or "extended".
std::string_view layout_name(const Run& run);

// Every quantity, in the order of the exports (the envelope's last).
std::span<const Quantity> quantities();

// The quantity stored at a member; none (a null pointer) for a member the
// table does not hold.
const Quantity* quantity_of(Real InputFields::*field);
const Quantity* quantity_of(ReadingArray Readings::*reading);
const Quantity* quantity_of(std::array<Real, 3> Envelope::*per_set);
const Quantity* quantity_of(AllTestsTable Envelope::*all_tests);
const Quantity* quantity_of(std::array<Real, 13> Envelope::*strength);
const Quantity* quantity_of(Real Envelope::*envelope_value);
const Quantity* quantity_of(Real ReadingSi::*si_reading);
const Quantity* quantity_of(Real SpecimenSi::*si_specimen);

// The quantities of a scope, in the table's order.
std::vector<const Quantity*> quantities_of(Scope scope);

// The input field stored at p inside f, or none.
const Quantity* input_field_at(const InputFields& f, const Real* p);

// The label of a member the table holds ("?" for one it does not).
std::string_view label_of(Real InputFields::*field);
std::string_view label_of(ReadingArray Readings::*reading);
// The export column of a member the table holds ("?" for one it does not).
template <typename Member>
std::string column_of(Member member) {
    const Quantity* q = quantity_of(member);
    return q ? q->column() : "?";
}

// A value in the SI unit of its quantity: the stored value times the
// factor, rounded to single precision as every assignment is (kgf/cm2 to
// kPa as the report's stress path does it: 98.07 x SIG).
Real in_si(const Quantity& q, Real value);

// The data dictionary: every quantity as a Markdown table per scope.
std::string data_dictionary();

}  // namespace dorvane
