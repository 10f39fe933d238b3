// Text put into an open file in place (the HTML page's list of warnings):
// what follows moves on whole, across the blocks it is moved in, and the
// stream writes on at the new end.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "records/files.h"

namespace dorvane {
namespace {

namespace fs = std::filesystem;

TEST(InsertIntoFile, WhatFollowsMovesOnWhole) {
    char dir_name[] = "/tmp/dorvane-insert-XXXXXX";
    const fs::path dir = mkdtemp(dir_name);
    // Lengths after the place of insertion around the 64 KiB blocks it moves in.
    int k = 0;
    for (const size_t after : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{200001}}) {
        const fs::path path = dir / ("f" + std::to_string(k++));
        std::FILE* f = create_new_file(path.string(), 11, true);
        std::string head = "<header>", tail;
        for (size_t i = 0; i < after; ++i) tail.push_back(static_cast<char>('a' + i % 23));
        const std::string text = head + tail;
        ASSERT_EQ(std::fwrite(text.data(), 1, text.size(), f), text.size());
        ASSERT_TRUE(insert_into_file(f, static_cast<long>(head.size()), "<list/>"));
        ASSERT_GE(std::fputs("<end/>", f), 0);
        ASSERT_EQ(std::fclose(f), 0);
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        EXPECT_EQ(s.str(), head + "<list/>" + tail + "<end/>") << after;
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace dorvane
