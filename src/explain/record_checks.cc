#include "explain/record_checks.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

namespace dorvane {

namespace {

bool separates(char c) { return c == ' ' || c == '\t' || c == ','; }
// ASCII only, and inline: the checks look at every character of every record.
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct Run {
    int first;
    int end;  // one past the last column
};

// Calls each(run) for every run of characters between separators, in order,
// until it returns false.
template <typename Each>
void each_run(std::string_view record, Each each) {
    const int n = static_cast<int>(record.size());
    for (int k = 0; k < n;) {
        if (separates(record[static_cast<size_t>(k)])) {
            ++k;
            continue;
        }
        const int start = k;
        while (k < n && !separates(record[static_cast<size_t>(k)])) ++k;
        if (!each(Run{start, k})) return;
    }
}

std::string_view text_of(std::string_view record, const Run& r) {
    return record.substr(static_cast<size_t>(r.first), static_cast<size_t>(r.end - r.first));
}

// Index of the field that takes column c, or -1. The fields of a record
// lie side by side from left to right, so a binary search finds it.
class FieldAt {
public:
    explicit FieldAt(const std::vector<NamedField>& fields) : fields_(fields) {}
    int operator()(int c) const {
        auto after = std::upper_bound(fields_.begin(), fields_.end(), c,
                                      [](int col, const NamedField& f) { return col < f.first; });
        if (after == fields_.begin()) return -1;
        const NamedField& f = *(after - 1);
        return c < f.first + f.width ? static_cast<int>(after - 1 - fields_.begin()) : -1;
    }

private:
    const std::vector<NamedField>& fields_;
};

// A number written out whole: sign, digits with at most one point, an
// optional exponent; not ending in a point, sign or exponent letter.
bool whole_number(std::string_view s) {
    size_t k = 0;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    size_t digits = 0, points = 0;
    for (; k < s.size() && (is_digit(s[k]) || s[k] == '.'); ++k) {
        if (s[k] == '.') ++points;
        else ++digits;
    }
    if (digits == 0 || points > 1) return false;
    if (s[k - 1] == '.' && k < s.size()) return false;
    if (k < s.size() && std::string_view("EeDd").find(s[k]) != std::string_view::npos) {
        ++k;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        size_t exp_digits = 0;
        for (; k < s.size() && is_digit(s[k]); ++k) ++exp_digits;
        if (exp_digits == 0) return false;
    }
    return k == s.size() && s.back() != '.';
}

// Built by appending: GCC 12 at -O3 misjudges `"\"" + std::string(s)` (an insert
// at the front) as an overlapping copy and warns (-Wrestrict).
std::string quoted(std::string_view s) {
    std::string q;
    q.reserve(s.size() + 2);
    q += '"';
    q += s;
    q += '"';
    return q;
}

}  // namespace

std::string columns_of(int first, int width) {
    if (width <= 1) return "column " + std::to_string(first + 1);
    return "columns " + std::to_string(first + 1) + "-" + std::to_string(first + width);
}

bool blank_record(std::string_view record) {
    for (char c : record)
        if (c != ' ' && c != '\t') return false;
    return true;
}

namespace {

// What a run of characters across a field boundary says, if anything: none
// when each piece is a number of its own.
std::optional<RecordFinding> split_number(std::string_view record, const std::vector<NamedField>& fields,
                                          const Run& run) {
    const FieldAt field_at(fields);
    // The pieces of the run, one per field (or per stretch of no field).
    struct Piece {
        int field;
        Run columns;
    };
    auto piece_at = [&](int c) {
        const int f = field_at(c);
        int end = c + 1;
        if (f >= 0) end = std::min(run.end, fields[static_cast<size_t>(f)].first + fields[static_cast<size_t>(f)].width);
        else while (end < run.end && field_at(end) < 0) ++end;
        return Piece{f, {c, end}};
    };
    const std::string_view whole = text_of(record, run);
    int before = -1;  // the field of the piece before
    for (Piece piece = piece_at(run.first);; before = piece.field, piece = piece_at(piece.columns.end)) {
        const Run& p = piece.columns;
        if (piece.field < 0)
            return RecordFinding{before >= 0 ? fields[static_cast<size_t>(before)].name : "",
                                 quoted(whole) + " reaches " + columns_of(p.first, p.end - p.first) +
                                     ", which no field takes: the number sits out of its columns",
                                 run.first + 1};
        const NamedField& here = fields[static_cast<size_t>(piece.field)];
        // A later piece stands alone with a point of its own, or as a
        // whole number that fills its field up to the field's last column.
        const std::string_view s = text_of(record, p);
        const bool later = p.first > run.first;
        const size_t point = s.find('.');
        const bool own_point = point != std::string_view::npos && point > 0;
        const bool flush_integer = point == std::string_view::npos && p.end == here.first + here.width;
        if (!whole_number(s) || (later && !own_point && !flush_integer)) {
            const int next = field_at(p.end < run.end ? p.end : p.end - 1);
            const NamedField& left = later && before >= 0 ? fields[static_cast<size_t>(before)] : here;
            const NamedField& right = later || next < 0 ? here : fields[static_cast<size_t>(next)];
            return RecordFinding{left.name,
                                 quoted(whole) + " runs across the boundary of " + left.name + " (" +
                                     columns_of(left.first, left.width) + ") and " + right.name + " (" +
                                     columns_of(right.first, right.width) + "): a number split between two fields",
                                 run.first + 1};
        }
        if (p.end >= run.end) return std::nullopt;
    }
}

}  // namespace

std::vector<RecordFinding> boundary_findings(std::string_view record,
                                             const std::vector<NamedField>& fields) {
    std::vector<RecordFinding> found;
    // Only a run that holds both sides of a field's first or last column
    // crosses a boundary; every other run lies within one field or none.
    const int n = static_cast<int>(record.size());
    int looked_at = 0;  // columns before this belong to runs already checked
    auto crossed = [&](int b) {
        // Numbers sit flush right: the column after a boundary is mostly blank.
        return b > looked_at && b < n && !separates(record[static_cast<size_t>(b)]) &&
               !separates(record[static_cast<size_t>(b - 1)]);
    };
    auto look_at = [&](int b) {
        Run run{b - 1, b};
        while (run.first > 0 && !separates(record[static_cast<size_t>(run.first - 1)])) --run.first;
        while (run.end < n && !separates(record[static_cast<size_t>(run.end)])) ++run.end;
        looked_at = run.end;
        if (std::optional<RecordFinding> f = split_number(record, fields, run)) found.push_back(std::move(*f));
    };
    int end = -1;  // one past the field before
    for (const NamedField& f : fields) {
        if (f.first != end && crossed(f.first)) look_at(f.first);  // where one field ends and the next begins: once
        end = f.first + f.width;
        if (crossed(end)) look_at(end);
    }
    return found;
}

std::vector<RecordFinding> ignored_column_findings(std::string_view record,
                                                   const std::vector<NamedField>& fields) {
    std::vector<RecordFinding> found;
    bool remark = false;  // letters anywhere there: a remark, numbers and all
    const int n = static_cast<int>(record.size());
    // The gaps between the fields (side by side, left to right) and after the last one.
    auto look = [&](int from, int to) {
        for (int c = from; c < to; ++c) {
            const char ch = record[static_cast<size_t>(c)];
            if (!is_digit(ch) && !is_letter(ch)) continue;
            int end = c;
            while (end < to && !separates(record[static_cast<size_t>(end)])) ++end;
            const std::string_view text = record.substr(static_cast<size_t>(c), static_cast<size_t>(end - c));
            const bool letters = std::any_of(text.begin(), text.end(), [](char t) { return is_letter(t); });
            remark = remark || letters;
            found.push_back({"", quoted(text) + " in " + columns_of(c, end - c) +
                                     (letters ? ", letters in a numeric record, in columns this record ignores"
                                              : ", digits in columns this record ignores"),
                             c + 1});
            c = end;
        }
    };
    int c = 0;
    for (const NamedField& f : fields) {
        if (c < std::min(n, f.first)) look(c, std::min(n, f.first));  // fields side by side leave no gap
        c = std::max(c, f.first + f.width);
    }
    if (c < n) look(c, n);
    if (remark)
        for (RecordFinding& f : found) f.severity = Severity::Note;
    return found;
}

std::vector<RecordFinding> letter_findings(std::string_view record,
                                           const std::vector<NamedField>& fields) {
    std::vector<RecordFinding> found;
    if (std::none_of(record.begin(), record.end(), [](char c) { return is_letter(c); })) return found;
    for (const NamedField& f : fields) {
        if (f.first >= static_cast<int>(record.size())) continue;
        std::string_view s = record.substr(static_cast<size_t>(f.first), static_cast<size_t>(f.width));
        for (size_t k = 0; k < s.size(); ++k) {
            if (!is_letter(s[k])) continue;
            const bool exponent = std::string_view("EeDd").find(s[k]) != std::string_view::npos && k > 0 &&
                                  (is_digit(s[k - 1]) || s[k - 1] == '.');
            if (exponent) continue;
            found.push_back({f.name, "letters in a numeric field (" + quoted(s) + ")", f.first + 1});
            break;
        }
    }
    return found;
}

namespace {

constexpr uint64_t kLow7 = 0x7f7f7f7f7f7f7f7full;
constexpr uint64_t kHigh = 0x8080808080808080ull;

// The high bit of every byte of w that is not a digit.
uint64_t non_digit_bytes(uint64_t w) {
    const uint64_t x = w ^ 0x3030303030303030ull;  // a digit becomes 0..9
    // Bytes of 10 or more (the low seven bits alone cannot carry into the next byte).
    return (((x & kLow7) + 0x7676767676767676ull) | x) & kHigh;
}

// The high bit of every byte of d that is not zero.
uint64_t nonzero_bytes(uint64_t d) { return (((d & kLow7) + kLow7) | d) & kHigh; }

}  // namespace

bool same_shape(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const size_t n = a.size();
    size_t k = 0;
    // Eight characters at a time: most words are equal (blanks, points, a
    // digit that did not change); where they differ, both must be digits.
    for (; k + 8 <= n; k += 8) {
        uint64_t wa, wb;
        std::memcpy(&wa, a.data() + k, 8);
        std::memcpy(&wb, b.data() + k, 8);
        if (wa == wb) continue;
        if ((nonzero_bytes(wa ^ wb) & (non_digit_bytes(wa) | non_digit_bytes(wb))) != 0) return false;
    }
    for (; k < n; ++k)
        if (a[k] != b[k] && !(is_digit(a[k]) && is_digit(b[k]))) return false;
    return true;
}

int numbers_in_title(std::string_view record) {
    std::string_view t = record.substr(0, 80);
    for (char c : t)
        if (!is_digit(c) && !separates(c) && c != '.' && c != '+' && c != '-') return 0;
    int numbers = 0;
    each_run(t, [&](const Run& r) {
        if (whole_number(text_of(t, r))) ++numbers;
        return true;
    });
    return numbers;
}

bool reads_as_fixed_record(std::string_view record, int width, int count,
                           const std::vector<NamedField>& taken) {
    int runs = 0;
    bool shape = true;
    int last_field = -1;
    each_run(record, [&](const Run& r) {
        int f = r.first / width;
        // Each number alone in its field and flush with the field's end.
        shape = f < count && r.end == (f + 1) * width && f != last_field && whole_number(text_of(record, r));
        last_field = f;
        ++runs;
        return shape;
    });
    return shape && runs >= 3 && !boundary_findings(record, taken).empty();
}

}  // namespace dorvane
