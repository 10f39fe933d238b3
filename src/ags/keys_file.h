// The laboratory's sample register, KEYS.csv: for each test of a run, the
// keys of its specimen in the AGS file and what the laboratory says of it.
//
// One header line, then one row per test, CSV as csv_records.h reads it,
// UTF-8 (a BOM is passed over). Columns, in any order, names as below
// (letter case does not matter):
//   test (the test's place in the run, from 1) or test_number (its TESTNO);
//   LOCA_ID, SAMP_TOP (m), SAMP_REF, SAMP_TYPE, SAMP_ID, SPEC_REF,
//   SPEC_DPTH (m): the specimen's keys, none of them empty;
//   optional: TYPE (the test type, an AGS code: UU, CU, CD, ...), COND
//   (UNDISTURBED or REMOULDED), SPEC_DESC, SPEC_PREP, METH, LAB, CRED, REM.
// Spaces around a value are not part of it; a row of empty fields is passed
// over. Text is made ASCII as the AGS file holds it (ascii_text.h), codes
// are written as the AGS vocabulary spells them, depths are kept as the
// decimals given. A register may hold rows of tests the run does not have.
//
// Refused (Refusal, one line naming the file, the line and the test): a
// file that cannot be read, is not UTF-8 or not CSV; no header, an unknown
// or repeated column, test and test_number both or neither, a missing
// column; a row with another count of fields than the header; a test
// reference that is not a number; a key left empty; a depth that is not a
// number; a SAMP_TYPE, TYPE or COND that is not an AGS code; two rows for
// one test; two rows with the same specimen keys; one SAMP_ID for two
// different samples (the AGS file needs it unique).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ags/decimal.h"

namespace dorvane::ags {

// The key of a specimen in every triaxial group: the keys of its sample
// (LOCA_ID to SAMP_ID; LOCA_ID alone that of its location) and its own.
struct SpecimenKeys {
    std::string loca_id;
    Decimal samp_top;  // m
    std::string samp_ref, samp_type, samp_id, spec_ref;
    Decimal spec_dpth;  // m
};

struct KeyRow {
    int line = 0;             // in the register
    int test = 0;             // place in the run (a register keyed by test)
    float test_number = 0.f;  // TESTNO (a register keyed by test_number)
    SpecimenKeys keys;
    // "" where the register gives none.
    std::string type, cond, spec_desc, spec_prep, meth, lab, cred, rem;
};

struct KeysFile {
    std::string path;  // as given, for messages
    bool by_test_number = false;
    std::vector<KeyRow> rows;
};

// The register in text (path names it in messages). Throws Refusal.
KeysFile parse_keys(std::string_view text, const std::string& path);

// Reads and parses the register file. Throws Refusal.
KeysFile read_keys(const std::string& path);

// "test 3" or "test number 1203", as messages name a row's test.
std::string test_name(const KeysFile& keys, const KeyRow& row);

// The text of a test number: the shortest decimal of the float (1203, 12.5).
std::string test_number_text(float number);

}  // namespace dorvane::ags
