// A run on two threads (one reads and reduces the next test while the other
// writes the one before) gives what a run on one thread gives: the same
// report, and the same warnings, exporter calls and error line in the same
// order, also when the run stops in the middle of a test, whichever side
// stops it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver/test_loop.h"
#include "explain/run_warnings.h"
#include "program_runner.h"
#include "readings/readings.h"
#include "records/input_unit.h"
#include "records/output_unit.h"
#include "records/run_error.h"
#include "specimen/specimen.h"

#include "text_lines.h"

namespace dorvane::testing {
namespace {

// Where the report goes: kept in memory, or a stream of `limit` bytes whose
// write fails once it is full (the run-time error 38 of a full disk).
struct ReportSink {
    size_t limit = 0;  // 0: in memory
};

// Everything a run gives, in order: the report, and one line for each
// warning, each test the exporters are told of (with values of the state
// handed to them), the end of the run, the error line and its note.
struct Outcome {
    std::string report;
    std::vector<std::string> events;
    bool operator==(const Outcome&) const = default;
};

// fail_after_test > 0: the exporters fail (error 38 on their unit) when told
// of that test.
Outcome run(const std::string& input, TestThreads threads, int fail_after_test = 0, ReportSink sink = {}) {
    Outcome o;
    Run run;
    run.input_name = "INPUT.DAT   ";
    run.report_name = "REPORT.OUT  ";
    RunWarnings warnings(run, "/INPUT.DAT", [&o](const std::string& line) { o.events.push_back(line); });
    RunHooks hooks;
    int told = 0;
    hooks.after_test = [&](const Run& r, const Specimen& sp, const Readings& rd) {
        char state[160];
        std::snprintf(state, sizeof state, "test %d %g: %.20s NREAD %d IFAIL %d SIG1EF %.9g AREAINL %.9g", r.NTEST,
                      static_cast<double>(r.in.TESTNO), r.TITLES[0].c_str(), sp.NREAD, rd.IFAIL,
                      static_cast<double>(rd.SIG1EF[rd.IFAIL]), static_cast<double>(sp.AREAINL));
        o.events.push_back(state);
        if (++told == fail_after_test) throw RunError{38, 7, "/EXPORT.CSV"};
    };
    hooks.at_end = [&](const Run& r, const Envelope&) { o.events.push_back("end " + std::to_string(r.NTEST)); };

    std::vector<char> limited(sink.limit + 1);
    std::FILE* stream = sink.limit ? fmemopen(limited.data(), sink.limit, "w") : nullptr;
    std::optional<RunError> error;
    try {
        InputUnit in(5, "/INPUT.DAT", input);
        std::unique_ptr<OutputUnit> report = stream ? std::make_unique<OutputUnit>(6, "/REPORT.OUT", stream)
                                                    : std::make_unique<OutputUnit>(&o.report);
        try {
            run_tests(run, in, *report, warnings.attach(hooks), threads);
            report->flush();
        } catch (const RunError&) {
            try {
                report->flush();
            } catch (const RunError&) {
            }
            throw;
        }
    } catch (const RunError& e) {
        error = e;
    }
    if (stream) {
        std::fclose(stream);
        o.report.assign(limited.data(), strnlen(limited.data(), sink.limit));
    }
    warnings.finish(error, error ? error->line() : "");
    return o;
}

// Each example with an empty line put in at every place and every line taken
// out in turn: runs that warn, stop with a run-time error at every kind of
// record, or end early; each also with the exporters failing at its first
// and second test (the reading side then stands a test or more ahead).
TEST(TwoThreads, GiveWhatOneThreadGivesOnShiftedExamples) {
    int runs = 0, stopped = 0;
    for (const char* example : {"cu_clay_standard.dat", "cd_sand_extended.dat", "uu_clay_short.dat"}) {
        const std::vector<std::string> lines = lines_of(slurp(kExamples / example));
        for (size_t at = 0; at <= lines.size(); ++at) {
            for (const bool insert : {true, false}) {
                if (!insert && at == lines.size()) continue;
                std::vector<std::string> variant = lines;
                if (insert) variant.insert(variant.begin() + static_cast<long>(at), "");
                else variant.erase(variant.begin() + static_cast<long>(at));
                const std::string input = joined(variant);
                for (int fail_after_test : {0, 1, 2}) {
                    const Outcome one = run(input, TestThreads::One, fail_after_test);
                    const Outcome two = run(input, TestThreads::Two, fail_after_test);
                    ASSERT_EQ(two, one) << example << (insert ? ", an empty line before line " : ", without line ")
                                        << at + 1 << ", exporters failing at test " << fail_after_test;
                    ++runs;
                    stopped += std::any_of(one.events.begin(), one.events.end(), [](const std::string& e) {
                        return e.find(": severe (") != std::string::npos;
                    });
                }
            }
        }
    }
    EXPECT_GT(stopped, runs / 4) << "the variants stop runs in many places";
}

// A long run: the example's tests over and over, with a number in columns
// the readings ignore (a warning) in every third test, until the 41st test stops
// the run (more tests than the envelopes hold); and the same run into a
// report that fills up after 300,000 bytes, several 64 KiB blocks into the
// run and with warnings of later tests already found.
TEST(TwoThreads, GiveWhatOneThreadGivesOnALongRunStoppedOnEitherSide) {
    const std::vector<std::string> lines = lines_of(slurp(kExamples / "cu_clay_standard.dat"));
    std::vector<std::string> input(lines.begin(), lines.begin() + 1);  // general data record 1
    const std::vector<std::string> tests(lines.begin() + 1, lines.end());
    for (int k = 0; k < 14; ++k)
        for (size_t n = 0; n < tests.size(); ++n)
            input.push_back(n == 12 + static_cast<size_t>(k) ? tests[n] + "        7" : tests[n]);
    const std::string text = joined(input);

    const Outcome one = run(text, TestThreads::One);
    EXPECT_EQ(run(text, TestThreads::Two), one);
    ASSERT_GE(one.events.size(), 2u);
    EXPECT_NE(one.events.back().find("severe (98)"), std::string::npos) << one.events.back();
    EXPECT_GT(one.report.size(), 5 * OutputUnit::kBlock);

    const Outcome one_full = run(text, TestThreads::One, 0, {300000});
    EXPECT_EQ(run(text, TestThreads::Two, 0, {300000}), one_full);
    ASSERT_FALSE(one_full.events.empty());
    EXPECT_NE(one_full.events.back().find("severe (38)"), std::string::npos) << one_full.events.back();
    EXPECT_LT(one_full.events.size(), one.events.size());
    EXPECT_EQ(one_full.report, one.report.substr(0, one_full.report.size()));
}

}  // namespace
}  // namespace dorvane::testing
