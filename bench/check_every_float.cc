// Checks the shortest float text against std::to_chars(float) on every one
// of the 2^32 bit patterns (a few minutes; not part of the tests):
//   build-bench/bench/check_every_float [FIRST LAST]   (bit patterns, hex)
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "decimal/shortest_float_text.h"

int main(int argc, char** argv) {
    const uint64_t first = argc > 2 ? std::strtoull(argv[1], nullptr, 16) : 0;
    const uint64_t last = argc > 2 ? std::strtoull(argv[2], nullptr, 16) : 0xffffffffu;
    uint64_t checked = 0, differing = 0;
    for (uint64_t bits = first; bits <= last; ++bits) {
        const float v = std::bit_cast<float>(static_cast<uint32_t>(bits));
        char expected[64], actual[dorvane::decimal::kShortestFloatRoom];
        const char* expected_end = std::to_chars(expected, expected + sizeof expected, v).ptr;
        const char* actual_end = dorvane::decimal::write_shortest_float(actual, v);
        ++checked;
        if (expected_end - expected != actual_end - actual ||
            std::memcmp(expected, actual, static_cast<size_t>(actual_end - actual)) != 0) {
            if (++differing <= 20)
                std::printf("%08llx: \"%.*s\", to_chars \"%.*s\"\n", static_cast<unsigned long long>(bits),
                            static_cast<int>(actual_end - actual), actual, static_cast<int>(expected_end - expected),
                            expected);
        }
    }
    std::printf("%llu floats checked, %llu differ from std::to_chars\n", static_cast<unsigned long long>(checked),
                static_cast<unsigned long long>(differing));
    return differing == 0 ? 0 : 1;
}
