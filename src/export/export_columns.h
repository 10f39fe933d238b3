// The columns of readings.csv and tests.csv (and the keys of the JSON
// document), from the table of quantities (quantities/quantities.h): each
// column is a quantity, named code + unit suffix (SIG1C_kgf_cm2). The CSV
// writer and the JSON writer both walk these lists, so the two exports say
// the same.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "quantities/quantities.h"
#include "records/run_options.h"

namespace dorvane {

// A column of readings.csv: the value at reading i of the test.
struct ReadingColumn {
    std::string name;
    Cell (*get)(const TestView&, int i);
    // The array get reads a stored real from, when that is all it does:
    // the texts of every reading are made from it without a call per value.
    ReadingArray Readings::*array = nullptr;
};

// A column of tests.csv: one value per test.
struct TestColumn {
    std::string name;
    Cell (*get)(const TestView&);
};

// Columns of tests.csv in groups; the JSON document nests each group under
// its key (the identity group sits at the top of each test object).
struct TestColumnGroup {
    const char* json_key;  // nullptr: the test object itself
    std::span<const TestColumn> columns;
};

// readings.csv: test, TESTNO and reading first, then the reading columns.
std::span<const ReadingColumn> reading_columns();

// tests.csv: the groups in order.
std::span<const TestColumnGroup> test_column_groups();

// General data fields (general data records 1 and 2), also written once for
// the whole run at its end.
std::span<const TestColumn> general_data_columns();

// The envelope's fit results, in the order envelope.csv and the JSON
// document give them, each with the fit that makes it (a fit that did not
// run is not exported).
struct FitColumn {
    std::array<Real, 3> Envelope::*member;
    bool EnvelopeFits::*fit;
};
std::span<const FitColumn> fit_columns();

// The name of a value of result set j: code, set, unit ("SIG_1_kPa").
template <typename Member>
std::string set_column(Member member, int set) {
    const Quantity* q = quantity_of(member);
    if (!q) return "?";
    return std::string(q->code) + "_" + std::to_string(set) + std::string(unit_info(q->unit).suffix);
}

// Report option 9: the ultimate reading is determined and exported.
bool ultimate_reported(const Run& run);

}  // namespace dorvane
