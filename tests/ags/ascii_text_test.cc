// AGS text is printable ASCII: UTF-8 transliterated, everything else "?".
#include <gtest/gtest.h>

#include "ags/ascii_text.h"

namespace dorvane::ags {
namespace {

TEST(AgsAsciiText, TransliteratesUtf8AndReplacesTheRest) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"BH1 \"grey\" clay, 2.5 m", "BH1 \"grey\" clay, 2.5 m"},  // printable ASCII stays
        {"Gr\xC3\xBC" "ne Stra\xC3\x9F" "e", "Grune Strasse"},
        {"\xC3\x86r\xC3\xB8" " \xC5\x81\xC3\xB3" "d\xC5\xBA", "AEro Lodz"},
        {"\xC5\x92uvre \xC4\xB2ssel", "OEuvre IJssel"},
        {"45\xC2\xB0 \xC2\xB1" "2 \xC2\xB5m", "45deg +/-2 um"},
        {"\xE2\x80\x9C" "soft\xE2\x80\x9D \xE2\x80\x93 firm\xE2\x80\xA6", "\"soft\" - firm..."},
        {"\xCF\x86' = 30 \xCF\x83" "3", "phi' = 30 sigma3"},
        {"a\tb\r\nc\nd\re", "a b c d e"},        // tab and line ends: a space each
        {"\xEF\xBB\xBF" "BOM", "BOM"},            // a BOM is dropped
        {"x\x01y\x7F", "x?y?"},                   // other control characters
        {"\xE6\xB0\xB4", "?"},                    // a character without spelling: one "?"
        {"caf\xE9 \xE2\x82", "caf? ?"},           // Latin-1 byte, cut sequence: not UTF-8
        {"\xC0\xAF \xED\xA0\x80", "?? ???"},       // overlong form, surrogate: each byte
    };
    for (const auto& c : cases) EXPECT_EQ(ascii_text(c.in), c.out) << c.in;
}

TEST(AgsAsciiText, Utf8Validity) {
    EXPECT_TRUE(is_utf8("plain"));
    EXPECT_TRUE(is_utf8("Gr\xC3\xBCne \xF0\x9F\x98\x80"));
    EXPECT_FALSE(is_utf8("caf\xE9"));
    EXPECT_FALSE(is_utf8("\xC0\xAF"));
    EXPECT_FALSE(is_utf8("\xED\xA0\x80"));
    EXPECT_FALSE(is_utf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
}

}  // namespace
}  // namespace dorvane::ags
