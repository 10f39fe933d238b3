// Checks of one record against the fields a READ took from it: what a
// hand-typed file shows when a number slipped out of its columns.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dorvane {

struct Quantity;

// A field as the explainer names it: columns 0-based, width as taken.
struct NamedField {
    std::string name;
    int first = 0;
    int width = 0;
    int item = -1;  // index of the item within its READ
    const Quantity* quantity = nullptr;  // an input field of the table of quantities
};

// How far a finding goes: every run prints a warning; a note (a value a
// laboratory may legitimately type) only --explain shows.
enum class Severity { Warning, Note };

// A finding about one record: the field it concerns, what it says, and the
// column (1-based, 0 for none) it points at.
struct RecordFinding {
    std::string field;
    std::string text;
    int column = 0;
    Severity severity = Severity::Warning;
};

// "columns 17-20" for a field (1-based, as the laboratory counts them).
std::string columns_of(int first, int width);

// True for a line that holds nothing but blanks (read as a record of zeros).
bool blank_record(std::string_view record);

// A run of characters that crosses a field boundary, unless each piece is a
// whole number of its own and each piece after the first carries its own
// decimal point or ends flush with its field's last column (as when a
// one-digit code touches the next value: "10.48" read as 1 and 0.48, or a
// full-width minute field its hour: "01440"). Also a run that reaches into
// columns no field takes.
std::vector<RecordFinding> boundary_findings(std::string_view record,
                                             const std::vector<NamedField>& fields);

// Digits and letters in columns that no field of the READ takes: numbers
// there are warnings (a value the run does not read), text with letters is a
// remark and only a note.
std::vector<RecordFinding> ignored_column_findings(std::string_view record,
                                                   const std::vector<NamedField>& fields);

// Letters inside the fields of a numeric record (other than an exponent).
std::vector<RecordFinding> letter_findings(std::string_view record,
                                           const std::vector<NamedField>& fields);

// True when two records differ at most in which digit stands where both
// hold a digit ("  12.5" and "  47.0"): the checks above, which look at
// digits only as digits, find the same in both (quoted texts aside).
bool same_shape(std::string_view a, std::string_view b);

// How many numbers a title line holds when it holds nothing else; 0 for a
// title with any other character in its 80 columns.
int numbers_in_title(std::string_view record);

// A record whose numbers each sit alone and flush right in a field of
// width w (count fields from column 1), as a test's specimen records are
// typed, while a number crosses a boundary of the fields actually taken.
bool reads_as_fixed_record(std::string_view record, int width, int count,
                           const std::vector<NamedField>& taken);

}  // namespace dorvane
