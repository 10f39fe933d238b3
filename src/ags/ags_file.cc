#include "ags/ags_file.h"

#include <stdexcept>

#include "ags/ascii_text.h"
#include "ags/data_types.h"
#include "ags/vocabulary.h"

namespace dorvane::ags {

namespace {

[[noreturn]] void misuse(const GroupDefinition& group, std::string_view heading, std::string_view what) {
    throw std::invalid_argument(std::string(group.name) + " " + std::string(heading) + ": " + std::string(what));
}

// Every code of a PA value (codes joined by "+", the AGS concatenator) is
// one of the heading's abbreviations.
bool listed_abbreviations(std::string_view heading, std::string_view value) {
    for (size_t start = 0;;) {
        const size_t plus = value.find('+', start);
        if (!abbreviation_description(heading, value.substr(start, plus - start))) return false;
        if (plus == std::string_view::npos) return true;
        start = plus + 1;
    }
}

}  // namespace

Row::Row(const GroupDefinition& group) : group_(&group), fields_(group.headings.size()) {}

size_t Row::index_of(std::string_view heading) const {
    for (size_t i = 0; i < group_->headings.size(); ++i)
        if (group_->headings[i].name == heading) return i;
    misuse(*group_, heading, "no such heading in the group");
}

size_t Row::number_index(std::string_view heading) const {
    const size_t i = index_of(heading);
    if (!number_format(group_->headings[i].type)) misuse(*group_, heading, "a number for a text heading");
    return i;
}

void Row::set(std::string_view heading, std::string_view text) {
    const size_t i = index_of(heading);
    const Heading& h = group_->headings[i];
    if (number_format(h.type)) misuse(*group_, heading, "text for a number heading");
    std::string ascii = ascii_text(text);
    if (h.type == "PA" && !ascii.empty() && !listed_abbreviations(h.name, ascii))
        misuse(*group_, heading, "\"" + ascii + "\" is not a listed abbreviation");
    fields_[i] = std::move(ascii);
}

void Row::set(std::string_view heading, double number) {
    const size_t i = number_index(heading);
    fields_[i] = number_text(number, *number_format(group_->headings[i].type));
}

void Row::set(std::string_view heading, const Decimal& number) {
    const size_t i = number_index(heading);
    fields_[i] = number_text(number, *number_format(group_->headings[i].type));
}

const std::string& Row::operator[](std::string_view heading) const { return fields_[index_of(heading)]; }

GroupUse GroupRows::use() const {
    GroupUse use(*group_);
    for (const Row& row : rows_) use.add(row);
    return use;
}

bool GroupRows::for_each_row(const std::function<void(const Row&)>& each) const {
    for (const Row& row : rows_) each(row);
    return true;
}

GroupRows& AgsFile::group(const GroupDefinition& definition) {
    for (GroupRows& g : groups_)
        if (g.definition().name == definition.name) return g;
    return groups_.emplace_back(definition);
}

}  // namespace dorvane::ags
