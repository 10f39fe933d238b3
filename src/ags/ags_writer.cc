#include "ags/ags_writer.h"

#include <set>
#include <stdexcept>
#include <utility>

#include "ags/vocabulary.h"

namespace dorvane::ags {

namespace {

// A group as written: its rows and the headings it shows.
struct Table {
    const GroupRows* group;
    std::vector<size_t> shown;  // indices into the definition's headings
};

Table table_of(const GroupRows& group) {
    Table t{&group, {}};
    const auto& headings = group.definition().headings;
    for (size_t i = 0; i < headings.size(); ++i) {
        bool shown = headings[i].key || headings[i].required;
        for (const Row& row : group.rows())
            shown = shown || !row.field(i).empty();
        if (shown) t.shown.push_back(i);
    }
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

void append_group(std::string& out, const Table& t) {
    const auto& headings = t.group->definition().headings;
    if (!out.empty()) out += "\r\n";
    out += "\"GROUP\",";
    append_field(out, t.group->definition().name);
    out += "\r\n";
    append_line(out, "HEADING", t, [&](size_t i) { return headings[i].name; });
    append_line(out, "UNIT", t, [&](size_t i) { return headings[i].unit; });
    append_line(out, "TYPE", t, [&](size_t i) { return headings[i].type; });
    for (const Row& row : t.group->rows())
        append_line(out, "DATA", t, [&](size_t i) -> std::string_view { return row.field(i); });
}

std::string_view described(std::optional<std::string_view> description, std::string_view what) {
    if (!description) throw std::logic_error("AGS vocabulary: no description of " + std::string(what));
    return *description;
}

// What the shown headings of the tables use: units, data types, and the
// codes under PA headings (split at the concatenator "+").
struct Used {
    std::set<std::string> units, types;
    std::set<std::pair<std::string, std::string>> abbreviations;  // heading, code

    void add(const Table& t) {
        for (const size_t i : t.shown) {
            const Heading& h = t.group->definition().headings[i];
            if (!h.unit.empty()) units.emplace(h.unit);
            types.emplace(h.type);
            for (const Row& row : t.group->rows()) {
                const std::string& value = row.field(i);
                if (value.empty()) continue;
                if (h.type == "PU") units.insert(value);
                if (h.type == "PT") types.insert(value);
                if (h.type == "PA") add_codes(h.name, value);
            }
        }
    }

    void add_codes(std::string_view heading, std::string_view value) {
        for (size_t start = 0;;) {
            const size_t plus = value.find('+', start);
            abbreviations.emplace(heading, value.substr(start, plus - start));
            if (plus == std::string_view::npos) return;
            start = plus + 1;
        }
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

std::string ags_text(const AgsFile& file) {
    std::vector<Table> data;
    for (const GroupRows& g : file.groups())
        if (!g.rows().empty()) data.push_back(table_of(g));
    const GroupRows dict = dict_rows(data);
    const Table dict_table = table_of(dict);

    Used used;
    for (const Table& t : data) used.add(t);
    if (!dict.rows().empty()) used.add(dict_table);
    const GroupRows units = unit_rows(used);
    const GroupRows abbrs = abbr_rows(used);
    const Table unit_table = table_of(units), abbr_table = table_of(abbrs);
    used.add(unit_table);
    if (!abbrs.rows().empty()) used.add(abbr_table);
    used.types.emplace("X");  // TYPE_TYPE and TYPE_DESC
    const GroupRows types = type_rows(used);

    std::string out;
    for (const Table& t : data) append_group(out, t);
    if (!units.rows().empty()) append_group(out, unit_table);
    append_group(out, table_of(types));
    if (!abbrs.rows().empty()) append_group(out, abbr_table);
    if (!dict.rows().empty()) append_group(out, dict_table);
    return out;
}

}  // namespace dorvane::ags
