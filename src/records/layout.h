// A record layout, parsed once: "(/, 28X, ' GENERAL DATA ', /, 29X, 12('-'))".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/f_editing.h"

namespace dorvane {

struct LayoutNode {
    enum class Kind { F, I, A, Skip, Slash, Literal, Group };
    Kind kind;
    int repeat = 1;            // r in rF8.0, r(...), nX is Skip with count n
    int width = 0;             // w of Fw.d, Iw, Aw (A without width: 0)
    int decimals = 0;          // d of Fw.d
    std::string text;          // Literal
    std::vector<LayoutNode> children;  // Group

    bool is_data() const { return kind == Kind::F || kind == Kind::I || kind == Kind::A; }
};

// A layout that forms one record of fixed columns (no slash, no A without a
// width, at most 512 characters), compiled once from its text: what a WRITE
// with one item per data descriptor fills in.
//   (F7.2, ' HOURS', 2X, I3) -> text "       " " HOURS" "  " "   ", fields
//   {F, end 7, width 7}, {I, end 23, width 3}; a trailing nX writes nothing.
struct FixedRecord {
    struct Field {
        LayoutNode::Kind kind;  // F, I or A
        int end;                // the column after the field
        int width;
        int decimals;
        int text_from;          // the text from here to the field is literals and blanks
        FEditor edit_f;         // F with up to 7 decimals: its editor (else null)
    };
    std::string text;           // the record with blanks where the fields go
    std::vector<Field> fields;  // in the order of the items
    // Every field an F field with an editor and at most 16 wide, nothing between them.
    bool only_f_fields = false;
    std::vector<FField> f_fields;  // with only_f_fields: the fields, compact, for edit_f_fields
};

struct Layout {
    std::vector<LayoutNode> nodes;  // top level, between the outer parentheses
    int reversion_index = 0;        // where format reversion restarts
    bool has_data = false;          // any data descriptor at any depth
    bool reversion_has_data = false;  // any data descriptor from reversion_index on

    // The same layout flattened for the walk, built once with the parse:
    // groups and repeat counts expanded, so every step has repeat 1 and no
    // children; a repeated literal (58('-')) and literals that follow one
    // another are joined into one text. Walking it carries out the same
    // descriptors in the same order as walking the nodes.
    std::vector<LayoutNode> steps;
    int reversion_step = 0;         // the step where reversion_index's node begins

    // The record the steps form, for a layout of one fixed record.
    std::optional<FixedRecord> fixed;
    // Every step an F field ("(8F4.0, 4F8.0)"): a READ with one item per
    // step takes them from one record, side by side, in this order.
    bool only_f_steps = false;
    // Every step an A field of a width ("(20A4)"): the same for text.
    bool only_a_steps = false;
    // Kept for the rest of the run (layout_of): its address names it.
    bool lasting = false;
};

// Parses a layout string. Throws std::invalid_argument on a malformed one
// (a program fault, never an input fault: layouts are written in the code).
Layout parse_layout(std::string_view text);

// The parsed layout of a string with static storage (a literal in the code),
// parsed on first use and kept for the rest of the run.
const Layout& layout_of(const char* text);

}  // namespace dorvane
