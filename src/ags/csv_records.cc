#include "ags/csv_records.h"

namespace dorvane::ags {

namespace {

class CsvReader {
public:
    explicit CsvReader(std::string_view text) : s_(text) {
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
    }

    std::vector<CsvRecord> records() {
        std::vector<CsvRecord> out;
        while (at_ < s_.size()) {
            if (line_end()) continue;  // an empty line
            CsvRecord r{line_, {}};
            do r.fields.push_back(field());
            while (take(','));
            if (at_ < s_.size() && !line_end()) throw CsvMalformed(line_, "text after the closing quote of a field");
            out.push_back(std::move(r));
        }
        return out;
    }

private:
    bool take(char c) {
        if (at_ < s_.size() && s_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // Passes over a line end (LF or CR LF) when one is next.
    bool line_end() {
        if (s_.substr(at_, 2) == "\r\n") at_ += 2;
        else if (!take('\n')) return false;
        ++line_;
        return true;
    }

    std::string field() { return at_ < s_.size() && s_[at_] == '"' ? quoted() : plain(); }

    std::string quoted() {
        const int opened = line_;
        std::string out;
        for (++at_;; ++at_) {
            if (at_ == s_.size()) throw CsvMalformed(opened, "a quoted field is not closed");
            const char c = s_[at_];
            if (c == '"' && s_.substr(at_, 2) != "\"\"") break;
            if (c == '"') ++at_;  // a doubled quote stands for one
            if (c == '\n') ++line_;
            out += c;
        }
        ++at_;
        return out;
    }

    std::string plain() {
        const size_t start = at_;
        for (; at_ < s_.size() && s_[at_] != ',' && s_[at_] != '\n'; ++at_) {
            if (s_[at_] == '"') throw CsvMalformed(line_, "a double quote inside a field that does not start with one");
            if (s_[at_] == '\r' && s_.substr(at_, 2) != "\r\n")
                throw CsvMalformed(line_, "a carriage return without a line feed");
            if (s_[at_] == '\r') break;
        }
        return std::string(s_.substr(start, at_ - start));
    }

    std::string_view s_;
    size_t at_ = 0;
    int line_ = 1;
};

}  // namespace

std::vector<CsvRecord> csv_records(std::string_view text) { return CsvReader(text).records(); }

}  // namespace dorvane::ags
