#include "ags/keys_file.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "ags/ascii_text.h"
#include "ags/csv_records.h"
#include "ags/data_types.h"
#include "ags/refusal.h"
#include "ags/vocabulary.h"
#include "decimal/shortest_float_text.h"
#include "platform/std_compat.h"

namespace dorvane::ags {

namespace {

enum Column {
    kTest, kTestNumber,
    kLocaId, kSampTop, kSampRef, kSampType, kSampId, kSpecRef, kSpecDpth,
    kType, kCond, kSpecDesc, kSpecPrep, kMeth, kLab, kCred, kRem,
    kColumnCount
};

constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
    "test",     "test_number", "LOCA_ID",   "SAMP_TOP",  "SAMP_REF", "SAMP_TYPE", "SAMP_ID", "SPEC_REF", "SPEC_DPTH",
    "TYPE",     "COND",        "SPEC_DESC", "SPEC_PREP", "METH",     "LAB",       "CRED",    "REM",
};

constexpr Column kKeyColumns[] = {kLocaId, kSampTop, kSampRef, kSampType, kSampId, kSpecRef, kSpecDpth};

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string trimmed(std::string s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string codes_of(std::span<const Description> list) {
    std::string out;
    for (const Description& d : list) out += (out.empty() ? "" : ", ") + std::string(d.code);
    return out;
}

// The vocabulary's spelling of a code given in any letter case.
std::optional<std::string> listed_code(std::span<const Description> list, std::string_view text) {
    for (const Description& d : list)
        if (same_name(d.code, text)) return std::string(d.code);
    return std::nullopt;
}

class RegisterReader {
public:
    RegisterReader(std::string_view text, const std::string& path) : text_(text) { keys_.path = path; }

    KeysFile read() {
        check_utf8();
        std::vector<CsvRecord> records;
        try {
            records = csv_records(text_);
        } catch (const CsvMalformed& e) {
            refuse(e.line, e.what());
        }
        if (records.empty()) throw Refusal(keys_.path + ": no header line");
        read_header(records.front());
        for (size_t r = 1; r < records.size(); ++r) read_row(records[r]);
        return std::move(keys_);
    }

private:
    [[noreturn]] void refuse(int line, const std::string& what) const {
        throw Refusal(keys_.path + ":" + std::to_string(line) + ": " + what);
    }

    void check_utf8() const {
        int line = 1;
        for (size_t start = 0; start < text_.size(); ++line) {
            const size_t end = std::min(text_.find('\n', start), text_.size());
            if (!is_utf8(text_.substr(start, end - start))) refuse(line, "not UTF-8 text (save the register as UTF-8)");
            start = end + 1;
        }
    }

    void read_header(const CsvRecord& header) {
        column_at_.fill(-1);
        for (size_t i = 0; i < header.fields.size(); ++i) {
            const std::string name = trimmed(header.fields[i]);
            if (name.empty()) refuse(header.line, "column " + std::to_string(i + 1) + " has no name");
            int c = 0;
            while (c < kColumnCount && !same_name(kColumnNames[static_cast<size_t>(c)], name)) ++c;
            if (c == kColumnCount)
                refuse(header.line, "unknown column \"" + ascii_text(name) +
                                        "\" (the columns are test or test_number, LOCA_ID, SAMP_TOP, SAMP_REF, "
                                        "SAMP_TYPE, SAMP_ID, SPEC_REF, SPEC_DPTH, and TYPE, COND, SPEC_DESC, "
                                        "SPEC_PREP, METH, LAB, CRED, REM)");
            if (column_at_[static_cast<size_t>(c)] >= 0)
                refuse(header.line, "the column " + std::string(kColumnNames[static_cast<size_t>(c)]) + " twice");
            column_at_[static_cast<size_t>(c)] = static_cast<int>(i);
        }
        columns_ = header.fields.size();
        const bool by_test = has(kTest);
        keys_.by_test_number = has(kTestNumber);
        if (by_test == keys_.by_test_number)
            refuse(header.line, by_test ? "the columns test and test_number both: a register keys its tests by one"
                                        : "no column test or test_number: which test is a row's?");
        for (const Column c : kKeyColumns)
            if (!has(c)) refuse(header.line, "no column " + std::string(kColumnNames[c]));
    }

    bool has(Column c) const { return column_at_[c] >= 0; }

    std::string value(const CsvRecord& r, Column c) const {
        return has(c) ? trimmed(ascii_text(r.fields[static_cast<size_t>(column_at_[c])])) : "";
    }

    void read_row(const CsvRecord& r) {
        bool empty = true;
        for (const std::string& f : r.fields) empty = empty && trimmed(ascii_text(f)).empty();
        if (empty) return;
        if (r.fields.size() != columns_)
            refuse(r.line,
                   std::to_string(r.fields.size()) + " fields where the header has " + std::to_string(columns_));
        KeyRow row;
        row.line = r.line;
        read_test(r, row);
        const std::string test = test_name(keys_, row);
        for (const Column c : kKeyColumns)
            if (value(r, c).empty()) refuse(r.line, test + ": " + std::string(kColumnNames[c]) + " is empty");
        SpecimenKeys& k = row.keys;
        k.loca_id = value(r, kLocaId);
        k.samp_top = depth(r, kSampTop, test);
        k.samp_ref = value(r, kSampRef);
        k.samp_type = code(r, kSampType, abbreviations("SAMP_TYPE"), test, "an AGS sample type");
        k.samp_id = value(r, kSampId);
        k.spec_ref = value(r, kSpecRef);
        k.spec_dpth = depth(r, kSpecDpth, test);
        row.type = test_type(r, test);
        if (!value(r, kCond).empty())
            row.cond = code(r, kCond, abbreviations("TRIG_COND"), test, "an AGS sample condition");
        row.spec_desc = value(r, kSpecDesc);
        row.spec_prep = value(r, kSpecPrep);
        row.meth = value(r, kMeth);
        row.lab = value(r, kLab);
        row.cred = value(r, kCred);
        row.rem = value(r, kRem);
        check_unique(row, test);
        keys_.rows.push_back(std::move(row));
    }

    void read_test(const CsvRecord& r, KeyRow& row) const {
        const std::string text = value(r, keys_.by_test_number ? kTestNumber : kTest);
        const char* first = text.data();
        const char* last = first + text.size();
        if (keys_.by_test_number) {
            const auto [end, error] = charconv::from_chars(first, last, row.test_number);
            if (text.empty() || error != std::errc() || end != last || !std::isfinite(row.test_number))
                refuse(r.line, "test_number \"" + text + "\" is not a number");
        } else {
            const auto [end, error] = std::from_chars(first, last, row.test);
            if (text.empty() || error != std::errc() || end != last || row.test < 1)
                refuse(r.line, "test \"" + text + "\" is not a place in the run (1, 2, ...)");
        }
    }

    Decimal depth(const CsvRecord& r, Column c, const std::string& test) const {
        const std::string text = value(r, c);
        const std::optional<Decimal> d = Decimal::parse(text);
        if (!d)
            refuse(r.line, test + ": " + std::string(kColumnNames[c]) + " \"" + text + "\" is not a depth in metres");
        return *d;
    }

    std::string code(const CsvRecord& r, Column c, std::span<const Description> list, const std::string& test,
                     std::string_view what) const {
        const std::string text = value(r, c);
        const std::optional<std::string> listed = listed_code(list, text);
        if (!listed)
            refuse(r.line, test + ": " + std::string(kColumnNames[c]) + " \"" + text + "\" is not " +
                               std::string(what) + " (" + codes_of(list) + ")");
        return *listed;
    }

    std::string test_type(const CsvRecord& r, const std::string& test) const {
        const std::string text = value(r, kType);
        if (text.empty()) return "";
        for (const std::string_view heading : {"TRIG_TYPE", "TREG_TYPE"})
            if (const auto listed = listed_code(abbreviations(heading), text)) return *listed;
        refuse(r.line, test + ": TYPE \"" + text + "\" is not an AGS triaxial test type (" +
                           codes_of(abbreviations("TRIG_TYPE")) + ", " + codes_of(abbreviations("TREG_TYPE")) + ")");
    }

    // One row per test, per specimen, and one sample per SAMP_ID.
    void check_unique(const KeyRow& row, const std::string& test) {
        const auto [same_test, new_test] = row_of_test_.emplace(test, row.line);
        if (!new_test) refuse(row.line, test + " has a row already, on line " + std::to_string(same_test->second));

        const SpecimenKeys& k = row.keys;
        const NumberFormat metres = *number_format("2DP");  // as the file writes them
        const std::string sample = k.loca_id + '\x1F' + number_text(k.samp_top, metres) + '\x1F' + k.samp_ref + '\x1F' +
                                   k.samp_type + '\x1F' + k.samp_id;
        const std::string specimen = sample + '\x1F' + k.spec_ref + '\x1F' + number_text(k.spec_dpth, metres);
        const auto [same_specimen, new_specimen] = test_of_specimen_.emplace(specimen, std::make_pair(test, row.line));
        if (!new_specimen)
            refuse(row.line, test + " has the specimen keys of " + same_specimen->second.first + " (line " +
                                 std::to_string(same_specimen->second.second) + ")");
        const auto [same_id, new_id] = sample_of_id_.emplace(k.samp_id, std::make_pair(sample, row.line));
        if (!new_id && same_id->second.first != sample)
            refuse(row.line, test + ": SAMP_ID \"" + k.samp_id + "\" names another sample on line " +
                                 std::to_string(same_id->second.second));
    }

    std::string_view text_;
    KeysFile keys_;
    std::array<int, kColumnCount> column_at_{};
    size_t columns_ = 0;
    std::map<std::string, int> row_of_test_;
    std::map<std::string, std::pair<std::string, int>> test_of_specimen_;  // test, line
    std::map<std::string, std::pair<std::string, int>> sample_of_id_;  // sample keys, line
};

}  // namespace

std::string test_number_text(float number) {
    std::string text;
    decimal::append_shortest_float(text, number);
    return text;
}

std::string test_name(const KeysFile& keys, const KeyRow& row) {
    if (keys.by_test_number) return "test number " + test_number_text(row.test_number);
    return "test " + std::to_string(row.test);
}

KeysFile parse_keys(std::string_view text, const std::string& path) { return RegisterReader(text, path).read(); }

KeysFile read_keys(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw Refusal(path + ": a folder, not a sample register");
    std::ifstream f(path, std::ios::binary);
    if (!f) throw Refusal(path + ": cannot be read: " + std::strerror(errno));
    const std::string text{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    if (f.bad()) throw Refusal(path + ": cannot be read");
    return parse_keys(text, path);
}

}  // namespace dorvane::ags
