// Text of a run's outputs as lines and back, and the shipped examples'
// folder, for the tests of whole runs.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace dorvane::testing {

inline const std::filesystem::path kExamples =
    std::filesystem::path(DORVANE_TEST_DATA) / ".." / ".." / "examples";

// The lines of text without their line ends; a last line without one counts.
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

inline std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text.append(l).append("\n");
    return text;
}

}  // namespace dorvane::testing
