#include "ags/ags_writer.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "ags/vocabulary.h"

namespace dorvane::ags {

namespace {

// A group as written: its rows, what they use and the headings it shows.
struct Table {
    const GroupSource* group;
    GroupUse use;
    std::vector<size_t> shown;  // indices into the definition's headings
};

Table table_of(const GroupSource& group) {
    Table t{&group, group.use(), {}};
    const auto& headings = group.definition().headings;
    for (size_t i = 0; i < headings.size(); ++i)
        if (headings[i].key || headings[i].required || t.use.given[i]) t.shown.push_back(i);
    return t;
}

void append_field(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

template <typename FieldOf>
void append_line(std::string& out, std::string_view descriptor, const Table& t, FieldOf field_of) {
    append_field(out, descriptor);
    for (const size_t i : t.shown) {
        out += ',';
        append_field(out, field_of(i));
    }
    out += "\r\n";
}

// The text on its way to put, handed on in blocks.
class Output {
public:
    explicit Output(const std::function<void(std::string_view)>& put) : put_(put) {}

    std::string& text() { return text_; }
    bool started() const { return started_ || !text_.empty(); }

    void pass_on_full_block() {
        if (text_.size() >= kBlock) flush();
    }
    void flush() {
        if (text_.empty()) return;
        put_(text_);
        text_.clear();
        started_ = true;
    }

private:
    static constexpr size_t kBlock = 1 << 16;
    const std::function<void(std::string_view)>& put_;
    std::string text_;
    bool started_ = false;
};

bool append_group(Output& out, const Table& t) {
    const auto& headings = t.group->definition().headings;
    std::string& text = out.text();
    if (out.started()) text += "\r\n";
    text += "\"GROUP\",";
    append_field(text, t.group->definition().name);
    text += "\r\n";
    append_line(text, "HEADING", t, [&](size_t i) { return headings[i].name; });
    append_line(text, "UNIT", t, [&](size_t i) { return headings[i].unit; });
    append_line(text, "TYPE", t, [&](size_t i) { return headings[i].type; });
    return t.group->for_each_row([&](const Row& row) {
        append_line(out.text(), "DATA", t, [&](size_t i) -> std::string_view { return row.field(i); });
        out.pass_on_full_block();
    });
}

std::string_view described(std::optional<std::string_view> description, std::string_view what) {
    if (!description) throw std::logic_error("AGS vocabulary: no description of " + std::string(what));
    return *description;
}

// What the shown headings of the tables use: units, data types, and the
// codes under PA headings.
struct Used {
    std::set<std::string> units, types;
    std::set<std::pair<std::string, std::string>> abbreviations;  // heading, code

    void add(const Table& t) {
        for (const size_t i : t.shown) {
            const Heading& h = t.group->definition().headings[i];
            if (!h.unit.empty()) units.emplace(h.unit);
            types.emplace(h.type);
        }
        units.insert(t.use.units.begin(), t.use.units.end());
        types.insert(t.use.types.begin(), t.use.types.end());
        abbreviations.insert(t.use.abbreviations.begin(), t.use.abbreviations.end());
    }
};

std::string_view status_of(const Heading& h) {
    if (h.key && h.required) return "KEY+REQUIRED";
    if (h.key) return "KEY";
    return h.required ? "REQUIRED" : "OTHER";
}

// DICT rows for the shown headings that the standard dictionary lacks.
GroupRows dict_rows(const std::vector<Table>& tables) {
    GroupRows dict(kDictGroup);
    for (const Table& t : tables)
        for (const size_t i : t.shown) {
            const Heading& h = t.group->definition().headings[i];
            if (h.definition.empty()) continue;
            Row& row = dict.add_row();
            row.set("DICT_TYPE", "HEADING");
            row.set("DICT_GRP", t.group->definition().name);
            row.set("DICT_HDNG", h.name);
            row.set("DICT_STAT", status_of(h));
            row.set("DICT_DTYP", h.type);
            row.set("DICT_DESC", h.definition);
            row.set("DICT_UNIT", h.unit);
        }
    return dict;
}

GroupRows unit_rows(const Used& used) {
    GroupRows units(kUnitGroup);
    for (const std::string& unit : used.units) {
        Row& row = units.add_row();
        row.set("UNIT_UNIT", unit);
        row.set("UNIT_DESC", described(unit_description(unit), "unit " + unit));
    }
    return units;
}

GroupRows type_rows(const Used& used) {
    GroupRows types(kTypeGroup);
    for (const std::string& type : used.types) {
        Row& row = types.add_row();
        row.set("TYPE_TYPE", type);
        row.set("TYPE_DESC", described(type_description(type), "type " + type));
    }
    return types;
}

GroupRows abbr_rows(const Used& used) {
    GroupRows abbrs(kAbbrGroup);
    for (const auto& [heading, code] : used.abbreviations) {
        Row& row = abbrs.add_row();
        row.set("ABBR_HDNG", heading);
        row.set("ABBR_CODE", code);
        row.set("ABBR_DESC", described(abbreviation_description(heading, code), heading + " " + code));
    }
    return abbrs;
}

}  // namespace

bool write_ags(std::span<const GroupSource* const> groups, const std::function<void(std::string_view)>& put) {
    std::vector<Table> data;
    for (const GroupSource* g : groups)
        if (g->size() > 0) data.push_back(table_of(*g));
    const GroupRows dict = dict_rows(data);
    const Table dict_table = table_of(dict);

    Used used;
    for (const Table& t : data) used.add(t);
    if (dict.size() > 0) used.add(dict_table);
    const GroupRows units = unit_rows(used);
    const GroupRows abbrs = abbr_rows(used);
    const Table unit_table = table_of(units), abbr_table = table_of(abbrs);
    used.add(unit_table);
    if (abbrs.size() > 0) used.add(abbr_table);
    used.types.emplace("X");  // TYPE_TYPE and TYPE_DESC
    const GroupRows types = type_rows(used);

    Output out(put);
    for (const Table& t : data)
        if (!append_group(out, t)) return false;
    if (units.size() > 0) append_group(out, unit_table);
    append_group(out, table_of(types));
    if (abbrs.size() > 0) append_group(out, abbr_table);
    if (dict.size() > 0) append_group(out, dict_table);
    out.flush();
    return true;
}

std::string ags_text(const AgsFile& file) {
    std::vector<const GroupSource*> groups;
    for (const GroupRows& g : file.groups()) groups.push_back(&g);
    std::string text;
    write_ags(groups, [&text](std::string_view block) { text.append(block); });
    return text;
}

}  // namespace dorvane::ags
