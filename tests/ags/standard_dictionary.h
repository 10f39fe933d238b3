// The AGS 4.1.1 standard dictionary as the checker kept in tools/ags4-check
// has it: the reference for the heading tables and the vocabulary.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ags/csv_records.h"

namespace dorvane::ags::testing {

inline const std::filesystem::path kAgsCheckFolder =
    std::filesystem::path(DORVANE_TEST_DATA) / ".." / ".." / "tools" / "ags4-check";

struct DictHeading {
    std::string name, status, type, unit;  // status: KEY, REQUIRED, KEY+REQUIRED, OTHER
};

struct StandardDictionary {
    std::map<std::string, std::vector<DictHeading>> headings;  // per group, in order
    std::map<std::string, std::string> parent;                 // per group
    std::map<std::string, std::string> units, types;           // code -> description
    std::map<std::string, std::map<std::string, std::string>> abbreviations;  // heading -> code -> description
};

// Each DATA row of the file as heading -> value, per group.
inline std::map<std::string, std::vector<std::map<std::string, std::string>>> ags_data_rows(const std::string& text) {
    std::map<std::string, std::vector<std::map<std::string, std::string>>> groups;
    std::string group;
    std::vector<std::string> headings;
    for (const CsvRecord& r : csv_records(text)) {
        const std::string& descriptor = r.fields.at(0);
        if (descriptor == "GROUP") group = r.fields.at(1);
        if (descriptor == "HEADING") headings = r.fields;
        if (descriptor != "DATA") continue;
        std::map<std::string, std::string>& row = groups[group].emplace_back();
        for (size_t i = 1; i < r.fields.size() && i < headings.size(); ++i) row[headings[i]] = r.fields[i];
    }
    return groups;
}

inline const StandardDictionary& standard_dictionary() {
    static const StandardDictionary dictionary = [] {
        std::ifstream f(kAgsCheckFolder / "lib" / "python_ags4" / "Standard_dictionary_v4_1_1.ags", std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
        auto groups = ags_data_rows(text);
        StandardDictionary d;
        for (auto& row : groups["DICT"]) {
            if (row["DICT_TYPE"] == "GROUP") d.parent[row["DICT_GRP"]] = row["DICT_PGRP"];
            else d.headings[row["DICT_GRP"]].push_back({row["DICT_HDNG"], row["DICT_STAT"], row["DICT_DTYP"], row["DICT_UNIT"]});
        }
        for (auto& row : groups["UNIT"]) d.units[row["UNIT_UNIT"]] = row["UNIT_DESC"];
        for (auto& row : groups["TYPE"]) d.types[row["TYPE_TYPE"]] = row["TYPE_DESC"];
        for (auto& row : groups["ABBR"]) d.abbreviations[row["ABBR_HDNG"]][row["ABBR_CODE"]] = row["ABBR_DESC"];
        return d;
    }();
    return dictionary;
}

}  // namespace dorvane::ags::testing
