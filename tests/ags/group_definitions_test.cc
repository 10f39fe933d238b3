// The heading tables and the vocabulary against the AGS 4.1.1 dictionary:
// every heading where the dictionary has it, with its unit, type and
// status, in its order; every description worded as the dictionary has it.
#include <gtest/gtest.h>

#include "ags/group_definitions.h"
#include "ags/vocabulary.h"
#include "standard_dictionary.h"

namespace dorvane::ags {
namespace {

using testing::standard_dictionary;

const GroupDefinition* const kGroups[] = {&kProjGroup, &kTranGroup, &kLocaGroup, &kSampGroup,
                                          &kTrigGroup, &kTritGroup, &kTregGroup, &kTretGroup,
                                          &kUnitGroup, &kTypeGroup, &kAbbrGroup, &kDictGroup};

TEST(AgsGroupDefinitions, HeadingsAsTheDictionaryHasThem) {
    const auto& dictionary = standard_dictionary();
    ASSERT_FALSE(dictionary.headings.empty()) << "the dictionary in tools/ags4-check was not read";
    for (const GroupDefinition* g : kGroups) {
        const std::string group(g->name);
        SCOPED_TRACE(group);
        const std::vector<testing::DictHeading>& reference = dictionary.headings.at(group);
        EXPECT_EQ(dictionary.parent.at(group), g->parent.empty() ? "-" : std::string(g->parent));
        size_t at = 0;  // the tables keep the dictionary's order: a subsequence of it
        for (const Heading& h : g->headings) {
            while (at < reference.size() && reference[at].name != h.name) ++at;
            ASSERT_LT(at, reference.size()) << h.name << " is not in the dictionary's group, or out of its order";
            const testing::DictHeading& d = reference[at];
            EXPECT_EQ(d.unit, h.unit) << h.name;
            EXPECT_EQ(d.type, h.type) << h.name;
            EXPECT_EQ(d.status.find("KEY") != std::string::npos, h.key) << h.name;
            EXPECT_EQ(d.status.find("REQUIRED") != std::string::npos, h.required) << h.name;
            EXPECT_TRUE(h.definition.empty()) << h.name << " is standard";
        }
        // Every group the export fills is whole; of LOCA and SAMP only the keys.
        if (g != &kLocaGroup && g != &kSampGroup) {
            EXPECT_EQ(g->headings.size(), reference.size());
        }
    }
}

TEST(AgsGroupDefinitions, DescriptionsAsTheDictionaryWordsThem) {
    const auto& dictionary = standard_dictionary();
    for (const GroupDefinition* g : kGroups)
        for (const Heading& h : g->headings) {
            if (!h.unit.empty()) {
                EXPECT_EQ(unit_description(h.unit).value_or("(none)"), dictionary.units.at(std::string(h.unit)));
            }
            EXPECT_EQ(type_description(h.type).value_or("(none)"), dictionary.types.at(std::string(h.type))) << h.type;
            if (h.type != "PA") continue;
            const auto& reference = dictionary.abbreviations.at(std::string(h.name));
            std::map<std::string, std::string> listed;
            for (const Description& d : abbreviations(h.name)) listed[std::string(d.code)] = d.text;
            // DICT_STAT leaves out DEPRECATED, which no heading here is.
            if (h.name == "DICT_STAT") listed["DEPRECATED"] = reference.at("DEPRECATED");
            EXPECT_EQ(listed, reference) << h.name;
        }
}

}  // namespace
}  // namespace dorvane::ags
