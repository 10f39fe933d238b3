// The exports' text buffer keeps every byte across its growth and reuse.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "export/number_text.h"
#include "export/text_buffer.h"

namespace dorvane {
namespace {

// Pieces of every size, across many growths, read back as a string built
// the ordinary way; cleared, it starts again from nothing.
TEST(TextBuffer, KeepsTextAcrossGrowthAndClear) {
    TextBuffer out;
    for (int round = 0; round < 2; ++round) {
        std::string expected;
        for (int i = 0; i < 3000; ++i) {
            const std::string piece(static_cast<size_t>(i % 37), static_cast<char>('a' + i % 26));
            out.append(piece);
            out.push_back(',');
            expected += piece;
            expected += ',';
            if (i % 101 == 0) {  // a long piece, past the room at once
                const std::string long_piece(9000, 'z');
                out += long_piece;
                expected += long_piece;
            }
        }
        EXPECT_EQ(out.view(), expected);
        out.clear();
        EXPECT_TRUE(out.empty());
    }
}

TEST(TextBuffer, NumbersWrittenInPlace) {
    TextBuffer out;
    append_integer(out, -2147483647 - 1);
    out.push_back(' ');
    append_integer(out, 0);
    out.push_back(' ');
    append_number(out, 98.07f);
    append_number(out, std::numeric_limits<float>::infinity());  // nothing
    EXPECT_EQ(out.str(), "-2147483648 0 98.07");
}

}  // namespace
}  // namespace dorvane
