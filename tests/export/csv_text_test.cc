// CSV text is valid UTF-8, replaced as the JSON export replaces it: the
// bytes of a title line reach tests.csv whatever they are (the report keeps
// them as they are).
#include <gtest/gtest.h>

#include <random>

#include <nlohmann/json.hpp>

#include "export/csv_export.h"

namespace dorvane {
namespace {

std::string csv_text(std::string_view s) {
    TextBuffer out;
    append_csv_field(out, Cell(s));
    return out.str();
}

const std::string kFffd = "\xEF\xBF\xBD";

TEST(CsvText, ValidUtf8WithoutControlCharacters) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"CU TEST, 1.06 KGF/CM2", "\"CU TEST, 1.06 KGF/CM2\""},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},  // kept
        {"T\xE9TE", "T" + kFffd + "TE"},                      // Latin-1 é
        {std::string("A\0B", 3), "A" + kFffd + "B"},          // NUL
        {"\x1B[31mred", kFffd + "[31mred"},                   // ESC
        {"a\tb\x7F", "a\tb" + kFffd},                         // tab kept, DEL replaced
        {"x\rx", "x" + kFffd + "x"},                          // a CR inside the line
        {"\xE2\x82x", kFffd + "x"},                           // a cut sequence: one replacement
        {"\xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80", kFffd + kFffd + " " + kFffd + kFffd + kFffd + " " + kFffd +
                                                        kFffd + kFffd + kFffd},  // overlong, surrogate, too large
        {"end\xF0\x9F\x98", "end" + kFffd},
    };
    for (const Case& c : cases) EXPECT_EQ(csv_text(c.in), c.out) << c.in;
}

// Any bytes but the control characters: the same text as the JSON export.
TEST(CsvText, SameReplacementsAsTheJsonExport) {
    std::mt19937 random(17);
    const unsigned char pieces[] = {'a', ' ', 0x80, 0xBF, 0xC2, 0xC0, 0xE0, 0xA0, 0xED, 0x9F, 0xEF,
                                    0xF0, 0x90, 0xF4, 0x8F, 0xF5, 0xFF, 0xE2, 0x82, 0xAC, 0xC3, 0xA9};
    for (int k = 0; k < 20000; ++k) {
        std::string s;
        const int n = static_cast<int>(random() % 8);
        for (int i = 0; i < n; ++i) s.push_back(static_cast<char>(pieces[random() % sizeof pieces]));
        const std::string json = nlohmann::json(s).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        EXPECT_EQ(csv_text(s), nlohmann::json::parse(json).get<std::string>()) << json;
    }
}

}  // namespace
}  // namespace dorvane
