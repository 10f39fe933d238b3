#include "export/export_columns.h"

#include <vector>

#include "readings/reading_index.h"

namespace dorvane {

namespace {

// Values at the failure reading, as the report takes them (a test without
// readings has failure reading 0, whose elements stay 0).
template <ReadingArray Readings::*A>
Cell at_failure(const TestView& t) {
    return (t.rd.*A)[reading_index(t.rd.IFAIL)];
}

// Values at the ultimate reading: only under report option 9.
template <ReadingArray Readings::*A>
Cell at_ultimate(const TestView& t) {
    if (!ultimate_reported(t.run)) return {};
    return (t.rd.*A)[reading_index(t.rd.IEND)];
}

// The per-reading values tests.csv carries at the failure and at the
// ultimate reading, in their order there.
struct AtReading {
    ReadingArray Readings::*member;
    Cell (*failure)(const TestView&);
    Cell (*ultimate)(const TestView&);
};

template <ReadingArray Readings::*A>
constexpr AtReading at() {
    return {A, at_failure<A>, at_ultimate<A>};
}

// CMS3LR at failure carries the sign reversal of the test results, as printed.
constexpr AtReading kAtReading[] = {
    at<&Readings::AXSTRN>(), at<&Readings::VOLSTRN>(), at<&Readings::ERSIG1>(), at<&Readings::DELTAS>(),
    at<&Readings::CMS1DS>(), at<&Readings::CMS1LR>(),  at<&Readings::CMS3DS>(), at<&Readings::CMS3LR>(),
    at<&Readings::CFS1DS>(), at<&Readings::CFS1LR>(),  at<&Readings::PERCMB>(), at<&Readings::PERCSD>(),
    at<&Readings::ERMCBH>(), at<&Readings::PP>(),      at<&Readings::EFF_NS>(), at<&Readings::HALF_DEVS>(),
    at<&Readings::TOT_ST>(), at<&Readings::SIG1C>(),   at<&Readings::SIG3C>(),  at<&Readings::SIG1EF>(),
    at<&Readings::SIG3EF>(), at<&Readings::COR_AR>(),  at<&Readings::SKPA>(),   at<&Readings::PPKPA>(),
    at<&Readings::SEFKPA>(), at<&Readings::TKPA>(),
};

std::vector<TestColumn> columns_of_scope(Scope scope) {
    std::vector<TestColumn> columns;
    for (const Quantity& q : quantities())
        if (q.scope == scope) columns.push_back({q.column(), q.of_test});
    return columns;
}

std::vector<TestColumn> columns_at(const char* prefix, bool ultimate) {
    std::vector<TestColumn> columns;
    for (const AtReading& a : kAtReading)
        columns.push_back({prefix + column_of(a.member), ultimate ? a.ultimate : a.failure});
    return columns;
}

struct Columns {
    std::vector<ReadingColumn> readings;
    std::vector<TestColumn> identity = columns_of_scope(Scope::Test);
    std::vector<TestColumn> general_data = columns_of_scope(Scope::GeneralData);
    std::vector<TestColumn> test_records = columns_of_scope(Scope::TestRecord);
    std::vector<TestColumn> specimen = columns_of_scope(Scope::Specimen);
    std::vector<TestColumn> results = columns_of_scope(Scope::Result);
    std::vector<TestColumn> failure = columns_at("FAIL_", false);
    std::vector<TestColumn> ultimate = columns_at("ULT_", true);
    std::vector<TestColumnGroup> groups = {
        {nullptr, identity},       {"general_data", general_data}, {"test_records", test_records},
        {"specimen", specimen},    {"results", results},           {"failure", failure},
        {"ultimate", ultimate},
    };

    Columns() {
        for (const Quantity& q : quantities())
            if (q.scope == Scope::Reading) readings.push_back({q.column(), q.at_reading, q.reading});
    }
};

const Columns& columns() {
    static const Columns c;
    return c;
}

constexpr FitColumn kFitColumns[] = {
    {&Envelope::COFZRC, &EnvelopeFits::through_origin}, {&Envelope::PHIZRC, &EnvelopeFits::through_origin},
    {&Envelope::COFLIN, &EnvelopeFits::ordinary},       {&Envelope::COHESN, &EnvelopeFits::ordinary},
    {&Envelope::PHILRG, &EnvelopeFits::ordinary},       {&Envelope::COFCOR, &EnvelopeFits::power_curve},
    {&Envelope::ACONST, &EnvelopeFits::power_curve},    {&Envelope::BEXPNT, &EnvelopeFits::power_curve},
};

}  // namespace

std::span<const FitColumn> fit_columns() { return kFitColumns; }

std::span<const ReadingColumn> reading_columns() { return columns().readings; }

std::span<const TestColumnGroup> test_column_groups() { return columns().groups; }

std::span<const TestColumn> general_data_columns() { return columns().general_data; }

bool ultimate_reported(const Run& run) { return ultimate_reading_option(run.in.REPOPT); }

}  // namespace dorvane
