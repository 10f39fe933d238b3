// The reading records of a test, read by a plan of their shape. A block of
// readings is typed alike, line after line: the same blanks, signs and
// points in the same columns, only the digits differ. The first record of a
// shape is looked at character by character; from it a plan is made of
// where each field's digits and point stand, and every later record of that
// shape is read by the plan, eight columns at a time, with the values and
// answers the field-by-field reading gives.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "records/layout.h"

namespace dorvane {

namespace planned {

constexpr uint64_t kOnes = 0x0101010101010101;
constexpr uint64_t kHigh = 0x8080808080808080;
constexpr uint64_t kLow7 = 0x7f7f7f7f7f7f7f7f;
constexpr uint64_t kBlanks = kOnes * ' ';
constexpr uint64_t kZeros = kOnes * '0';

inline uint64_t load8(const char* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

}  // namespace planned

// A record of up to kColumns columns copied into blanks: every field of a
// layout that ends within kColumns can be read a word at a time, and the
// columns past the end of the record read as blanks, as they do in a field.
struct PaddedRecord {
    static constexpr size_t kColumns = 128;
    static constexpr size_t kWords = kColumns / 8;
    alignas(8) char text[kColumns + 16];
    size_t length;

    // A record longer than kColumns has no padded copy (fits() says so).
    static bool fits(std::string_view record) { return record.size() <= kColumns; }
    explicit PaddedRecord(std::string_view record) : length(record.size()) {
        std::memset(text, ' ', sizeof text);
        std::memcpy(text, record.data(), record.size());
    }
    uint64_t word(size_t k) const { return planned::load8(text + 8 * k); }
};

// Where the digits of one F field stand in a record of its shape, and how
// its value follows from them: the eight columns read (those that end the
// field), the digits among them, the point's byte closed up, the last digit
// moved to the last byte, then 10^e applied as the plain reading does.
struct FieldPlan {
    uint64_t digits = 0;                 // 0xff over each digit of the eight bytes
    uint64_t from_point = ~uint64_t{0};  // the bytes from the point on (all when none)
    uint64_t before_point = 0;           // the bytes before the point, moved up one
    int from = 0;                        // first column of the eight bytes
    int align = 0;                       // bits the digits move up
    float scale = 1.0f;                  // 10^|e|
    bool divide = false;                 // e < 0
    bool negative = false;

    float read(const char* text) const {
        using namespace planned;
        if (digits == 0) return 0.0f;  // a blank field, or a sign or point alone
        uint64_t v = (load8(text + from) ^ kZeros) & digits;  // the digits' values
        v = (v & from_point) | ((v & before_point) << 8);
        v <<= align;
        // Eight digits, the most significant first, joined two, four, eight at a time.
        v = (v * 2561) >> 8;
        v = ((v & 0x00ff00ff00ff00ff) * 6553601) >> 16;
        const uint32_t m = static_cast<uint32_t>(((v & 0x0000ffff0000ffff) * 42949672960001) >> 32);
        float magnitude = static_cast<float>(m);  // exact: at most seven digits
        magnitude = divide ? magnitude / scale : magnitude * scale;
        return negative ? -magnitude : magnitude;
    }
};

// The plan of the F field of width w and d decimals at column `first` of a
// padded record, when its text is a plain field (blanks, a sign, digits
// with at most one point, blanks) of at most seven digits whose number lies
// in the field's last eight columns. False for any other field.
bool plan_field(const PaddedRecord& r, int first, int w, int d, FieldPlan& plan);

// A record's shape: its words with every digit read as '0' (sixteen columns
// at a time, the blanks after the record included), and a hash of them.
// Records of one shape have the same length and differ at most in which
// digit stands where both hold a digit.
struct RecordShape {
    std::array<uint64_t, PaddedRecord::kWords> words;
    size_t length;
    uint64_t hash;
    explicit RecordShape(const PaddedRecord& r);
    bool operator==(const RecordShape& o) const {
        if (length != o.length) return false;
        uint64_t differ = 0;
        for (size_t k = 0; 8 * k < length; k += 2) differ |= (words[k] ^ o.words[k]) | (words[k + 1] ^ o.words[k + 1]);
        return differ == 0;
    }
    // Whether the record has this shape: the same test as comparing with
    // RecordShape(r), without building it or its hash.
    bool matches(const PaddedRecord& r) const;
};

// A shape of record met under one layout, and the plan of its fields.
struct RecordPlan {
    const Layout* layout = nullptr;
    RecordShape shape;
    uint64_t id = 0;
    bool planned = false;  // the fields were looked at (the second time the shape was met)
    bool usable = false;   // and every field has a plan
    std::vector<FieldPlan> fields;
};

// The plans of the shapes a unit's reading records took: a file's readings
// take a few dozen shapes (a clock field filled in every hour, a value that
// gains a digit), the same from test to test.
class RecordPlans {
public:
    // The plan of the record's shape under `layout` (a layout kept for the
    // run: its address names it), made now when none is kept; its fields
    // are planned the second time the shape is met. Every shape gets a
    // number of its own, different for different shapes.
    const RecordPlan& plan_of(const Layout& layout, const PaddedRecord& r);

private:
    static void plan_fields(RecordPlan& plan, const Layout& layout, const PaddedRecord& r);

    static constexpr size_t kPlans = 256;      // kept at most; then the oldest is replaced
    static constexpr int kIndexBits = 10;      // slots of the index, by hash
    std::vector<RecordPlan> plans_;
    std::array<uint16_t, size_t{1} << kIndexBits> index_{};  // plan + 1 by hash, 0 for none
    size_t next_ = 0;  // the plan replaced next, once kPlans are kept
    // The plan the last call returned (kNone before the first). Its index
    // slot still names it, so a record of its shape under its layout is
    // answered by it without the hash: the lookup would find the same plan.
    static constexpr size_t kNone = ~size_t{0};
    size_t last_ = kNone;
    uint64_t shapes_ = 0;
};

}  // namespace dorvane
