#include "records/planned_records.h"

namespace dorvane {

namespace {

using namespace planned;

// The bytes of a word that stand before byte k (little-endian): k from 0 to 8.
constexpr uint64_t bytes_before(int k) { return k >= 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * k)) - 1; }

// The high bit of every byte of x that is zero (exact: no carry between bytes).
uint64_t zero_bytes(uint64_t x) { return ~(((x & kLow7) + kLow7) | x) & kHigh; }
uint64_t bytes_of(uint64_t x, char c) { return zero_bytes(x ^ (kOnes * static_cast<uint8_t>(c))); }
// The high bit of every byte of x that is a digit.
uint64_t digit_bytes(uint64_t x) {
    const uint64_t v = x ^ kZeros;                        // a digit becomes 0..9
    return ~(((v & kLow7) + kOnes * 0x76) | v) & kHigh;  // 10 or more sets the high bit
}
// 0xff over each byte whose high bit is set in `high`.
uint64_t whole_bytes(uint64_t high) { return (high - (high >> 7)) | high; }

constexpr float kPow10f[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

}  // namespace

bool plan_field(const PaddedRecord& r, int first, int w, int d, FieldPlan& plan) {
    if (std::endian::native != std::endian::little || w < 1 || w > 16 || first < 0 ||
        static_cast<size_t>(first + w) > PaddedRecord::kColumns)
        return false;
    plan = FieldPlan{};
    uint64_t x;
    if (w > 8) {  // the columns before the last eight must be blank
        if (((load8(r.text + first) ^ kBlanks) & bytes_before(w - 8)) != 0) return false;
        plan.from = first + w - 8;
        x = load8(r.text + plan.from);
    } else {
        plan.from = first;
        x = (load8(r.text + first) & bytes_before(w)) | (kBlanks & ~bytes_before(w));
    }
    if (x == kBlanks) return true;  // a blank field: 0
    // One run of characters between blanks: an optional sign, then digits
    // and at most one point.
    const uint64_t nonblank = ~bytes_of(x, ' ') & kHigh;
    const int lead = std::countr_zero(nonblank) >> 3;
    const int last = (63 - std::countl_zero(nonblank)) >> 3;
    const uint64_t run = (kHigh << (8 * lead)) & (kHigh >> (8 * (7 - last)));
    const uint64_t digits = digit_bytes(x);
    const uint64_t point = bytes_of(x, '.');
    const char lead_char = static_cast<char>(x >> (8 * lead));
    const uint64_t sign = lead_char == '-' || lead_char == '+' ? uint64_t{0x80} << (8 * lead) : 0;
    if (nonblank != run || (digits | point | sign) != nonblank || (point & (point - 1)) != 0) return false;
    if (digits == 0) return true;  // only a sign and/or a point: 0
    // Seven digits at most: every value of the shape is an exact float.
    if (std::popcount(digits) > 7) return false;
    int exponent = -d;  // without a point the digits are an integer scaled by 10^-d
    if (point != 0) {
        const int at = std::countr_zero(point) >> 3;
        exponent = at - last;
        plan.from_point = ~bytes_before(at + 1);
        plan.before_point = bytes_before(at);
    }
    if (exponent < -10 || exponent > 10) return false;
    plan.digits = whole_bytes(digits);
    plan.align = 8 * (7 - last);
    plan.scale = kPow10f[exponent < 0 ? -exponent : exponent];
    plan.divide = exponent < 0;
    plan.negative = lead_char == '-';
    return true;
}

namespace {

// Sixteen columns with every digit read as '0', in the vector registers
// where there are any.
using Bytes = uint8_t __attribute__((vector_size(16)));
Bytes digits_as_zeros(const char* p) {
    Bytes x;
    std::memcpy(&x, p, 16);
    const Bytes digits = reinterpret_cast<Bytes>(static_cast<Bytes>(x - '0') < 10);  // 0xff over each digit
    return x & ~(digits & 0x0f);                                                     // '0'..'9' -> '0'
}

}  // namespace

RecordShape::RecordShape(const PaddedRecord& r) : words{}, length(r.length), hash(r.length) {
    for (size_t k = 0; 8 * k < length; k += 2) {
        const Bytes x = digits_as_zeros(r.text + 8 * k);
        std::memcpy(&words[k], &x, 16);
        hash = (hash ^ words[k]) * 0x9e3779b97f4a7c15;
        hash = (hash ^ words[k + 1]) * 0x9e3779b97f4a7c15;
    }
}

bool RecordShape::matches(const PaddedRecord& r) const {
    if (length != r.length) return false;
    Bytes differ{};
    for (size_t k = 0; 8 * k < length; k += 2) {
        Bytes kept;
        std::memcpy(&kept, &words[k], 16);
        differ |= digits_as_zeros(r.text + 8 * k) ^ kept;
    }
    uint64_t halves[2];
    std::memcpy(halves, &differ, 16);
    return (halves[0] | halves[1]) == 0;
}

const RecordPlan& RecordPlans::plan_of(const Layout& layout, const PaddedRecord& r) {
    // A block of readings mostly repeats the shape of the record before.
    if (last_ != kNone) {
        RecordPlan& p = plans_[last_];
        if (p.layout == &layout && p.shape.matches(r)) {
            if (!p.planned) plan_fields(p, layout, r);
            return p;
        }
    }
    const RecordShape shape(r);
    uint16_t& slot = index_[shape.hash >> (64 - kIndexBits)];
    if (slot != 0) {
        RecordPlan& p = plans_[slot - 1u];
        if (p.layout == &layout && p.shape == shape) {
            // The fields are planned when the shape comes back: a shape met
            // once costs only its number.
            if (!p.planned) plan_fields(p, layout, r);
            last_ = slot - 1u;
            return p;
        }
    }
    size_t at = plans_.size();
    if (at < kPlans) {
        plans_.push_back(RecordPlan{nullptr, shape, 0, false, false, {}});
    } else {
        at = next_;
        next_ = (next_ + 1) % kPlans;
    }
    slot = static_cast<uint16_t>(at + 1);
    RecordPlan& plan = plans_[at];
    plan.layout = &layout;
    plan.shape = shape;
    plan.id = ++shapes_;
    plan.planned = false;
    plan.usable = false;
    last_ = at;
    return plan;
}

void RecordPlans::plan_fields(RecordPlan& plan, const Layout& layout, const PaddedRecord& r) {
    plan.planned = true;
    plan.usable = layout.only_f_steps;
    plan.fields.resize(layout.steps.size());
    int column = 0;
    for (size_t k = 0; k < layout.steps.size() && plan.usable; ++k) {
        const LayoutNode& step = layout.steps[k];
        plan.usable = plan_field(r, column, step.width, step.decimals, plan.fields[k]);
        column += step.width;
    }
}

}  // namespace dorvane
