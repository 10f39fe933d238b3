// The laboratory's deliverables of a run, in SI: each test's type (UU, CU,
// CD), its values at the reading of each failure criterion, and per run the
// strength envelopes of each criterion. The exports (summary.csv, the JSON
// "summary", the tidy tables, the test sheet, the AGS file) all take their
// values from here, so they say the same.
//
// How to use it, in an Exporter (export/exporter.h):
//
//   std::optional<TestType> chosen = chosen_test_type(given);  // make(): --test-type (export/series_options.h)
//   SeriesStrength series_;                                    // a member: flat, whatever the number of tests
//
//   void after_test(const TestView& t) override {
//       const TestType type = test_type_of(t, chosen);
//       for (Criterion c : kCriteria) {
//           const SummaryRow row = summary_row(t, c, type);   // row.reading 0: no such reading, values NaN
//           ... row.at.deviator_stress_kPa, row.specimen.diameter_mm ...
//       }
//       const ReadingSi r = reading_si(t, i);                // any reading i of the test, for the charts
//       series_.add_test(t, type);
//   }
//   void at_end(const Run& run, const Envelope& env) override {
//       series_.finish(run, env);
//       for (Criterion c : kCriteria)
//           for (const EnvelopeFit& f : series_.fits(c)) ... f.set, f.fit, f.c_kPa, f.phi_deg, f.R ...
//       // c', phi' of the CU and CD tests alone, least squares (the AGS file's TREG_COH, TREG_PHI):
//       std::optional<EnvelopeFit> f = series_.least_squares_of(Criterion::MaxDeviator, {TestType::CU, TestType::CD});
//   }
//
// Every value is a Real (a float); a value that cannot be formed is NaN or
// Infinity, which the exports write as an empty field or null.
#pragma once

#include "quantities/quantities.h"
#include "quantities/si_values.h"
#include "summary/criteria.h"
#include "summary/series_strength.h"
#include "summary/summary_row.h"
#include "summary/test_type.h"
