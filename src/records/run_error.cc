#include "records/run_error.h"

namespace dorvane {

namespace {

const char* text_of(int number) {
    switch (number) {
        case 9: return "permission to access file denied";
        case 10: return "cannot overwrite existing file";
        case 24: return "end-of-file during read";
        case 29: return "file not found";
        case 38: return "error during write";
        case 30: return "open failure";
        case 42: return "no such device";
        case 43: return "file name specification error";
        case 59: return "list-directed I/O syntax error";
        case 64: return "input conversion error";
        case 98: return "more than 40 tests for the strength envelopes";
        default: return "run-time error";
    }
}

}  // namespace

std::string one_line(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) {
            out.push_back(c);
            continue;
        }
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: {
                static const char kHex[] = "0123456789abcdef";
                out += "\\x";
                out.push_back(kHex[u >> 4]);
                out.push_back(kHex[u & 15]);
            }
        }
    }
    return out;
}

std::string RunError::message() const {
    std::string text = detail.empty() ? text_of(number) : detail;
    return one_line(text + ", unit " + std::to_string(unit) + ", file " + path);
}

std::string RunError::line() const {
    return "dorvane: severe (" + std::to_string(number) + "): " + message();
}

}  // namespace dorvane
