#include "readings/readings_intake.h"

#include <cstring>
#include <string>
#include <type_traits>

#include "readings/clock_fields.h"
#include "readings/seating_correction.h"
#include "records/run_error.h"
#include "records/run_options.h"
#include "specimen/layout_kind.h"

namespace dorvane {

namespace {

// Every test starts from the fields its own layout supplies and zeros
// elsewhere; the running values (just cleared) are kept. The block (some
// 21 KB) is cleared in place in one pass; a fresh copy assigned took two.
void clear_readings_block(Readings& r) {
    static_assert(std::is_trivially_copyable_v<Readings>, "every field is a number: all bits zero is 0");
    const RunningValues kept = running_values(r);
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    restore_running_values(r, kept);
}

constexpr ReadingField kShortFields[] = {
    &Readings::DAY, &Readings::HOUR,   &Readings::MINUTE, &Readings::VOL1,  &Readings::VOL2,  &Readings::VOLSEL,
    &Readings::PP,  &Readings::S_DIAL, &Readings::PR_DIA, &Readings::PARA3, &Readings::PPSEL, &Readings::PPAUX,
};
constexpr ReadingField kFields[] = {
    &Readings::APP_SIG3, &Readings::DAY,    &Readings::HOUR,  &Readings::MINUTE, &Readings::VOL1,   &Readings::VOL2,
    &Readings::VOLSEL,   &Readings::PP,     &Readings::PARA2, &Readings::S_DIAL, &Readings::PR_DIA, &Readings::PARA3,
};
constexpr ReadingField kFreeFormatFields[] = {&Readings::S_DIAL, &Readings::PR_DIA};

// READ(layout) of the twelve fields of reading i.
void read_twelve(const Layout& layout, std::span<const ReadingField, 12> fields, Readings& r, int i,
                 InputUnit& in) {
    static_assert(std::size(kFields) == 12 && std::size(kShortFields) == 12);
    const InItem items[12] = {
        (r.*fields[0])[i], (r.*fields[1])[i], (r.*fields[2])[i], (r.*fields[3])[i],
        (r.*fields[4])[i], (r.*fields[5])[i], (r.*fields[6])[i], (r.*fields[7])[i],
        (r.*fields[8])[i], (r.*fields[9])[i], (r.*fields[10])[i], (r.*fields[11])[i],
    };
    in.read(layout, items);
}

void read_one_reading(const Run& run, Readings& r, int i, InputUnit& in) {
    static const Layout& short_record = layout_of("(6F4.0, 6F8.0)");
    static const Layout& extended_record = layout_of("(8F5.0, 4F10.0)");
    static const Layout& standard_record = layout_of("(8F4.0, 4F8.0)");
    if (short_layout(run)) {
        if (run.in.MODE == 2.0f) {
            Real* items[] = {&(r.*kFreeFormatFields[0])[i], &(r.*kFreeFormatFields[1])[i]};
            in.read_list(items);
        } else {
            read_twelve(short_record, kShortFields, r, i, in);
        }
        // The short layout carries no cell pressure; the ram travels with the dial.
        r.APP_SIG3[i] = run.in.S3IPSI;
        r.RAMTRV[i] = r.S_DIAL[i];
    } else if (extended_layout(run)) {
        read_twelve(extended_record, kFields, r, i, in);
    } else {
        read_twelve(standard_record, kFields, r, i, in);
    }
}

}  // namespace

std::span<const ReadingField> reading_fields(ReadingRecord record) {
    switch (record) {
        case ReadingRecord::Short: return kShortFields;
        case ReadingRecord::FreeFormat: return kFreeFormatFields;
        case ReadingRecord::Standard:
        case ReadingRecord::Extended: break;
    }
    return kFields;
}

void read_readings(Run& run, Specimen& sp, Readings& r, InputUnit& in) {
    const int nread = sp.NREAD;
    if (nread > kMaxReadings) {
        throw RunError{99, in.unit(), in.path(),
                       "more than 80 readings in one test (" + std::to_string(nread) + ")"};
    }
    clear_reduction_state(r);
    clear_readings_block(r);
    for (int i = 1; i <= nread; ++i) read_one_reading(run, r, i, in);
    carry_clock_fields(nread, r);
    if (seating_corrected(run.in.SEATOP)) correct_seating(run, sp, r);
}

}  // namespace dorvane
