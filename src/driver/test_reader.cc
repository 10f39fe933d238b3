#include "driver/test_reader.h"

#include "readings/readings_intake.h"
#include "readings/reduce_reading.h"
#include "specimen/apparatus.h"
#include "specimen/specimen_blocks.h"
#include "specimen/specimen_state.h"

namespace dorvane {

namespace {

// Four empty lines, then the three title lines. False at the end of the file.
bool read_title_block(Run& run, InputLayout layout, InputUnit& in, OutputUnit& report) {
    report.write("(/, /, /)");
    for (int k = 0; k < 3; ++k) {
        if (!read_title_line(run, layout, in, report)) return false;
        run.TITLES[k] = run.TITLE;
    }
    return true;
}

void read_specimen_records(InputLayout layout, InputFields& f, InputUnit& in) {
    switch (layout) {
        case InputLayout::Short: read_short_records(f, in); break;
        case InputLayout::Standard: read_standard_records(f, in); break;
        case InputLayout::Extended: read_extended_records(f, in); break;
    }
}

}  // namespace

TestReader::TestReader(Run& run, InputUnit& in, const RunHooks& hooks) : run_(run), in_(in), hooks_(hooks) {
    if (hooks_.check_record) in_.set_observer([this](const RecordSeen& r) { note_warnings(r); });
}

TestReader::~TestReader() {
    if (hooks_.check_record) in_.set_observer({});
}

void TestReader::note_warnings(const RecordSeen& r) {
    found_.clear();
    hooks_.check_record(r, found_);
    for (InputWarning& w : found_) filling_->warnings.push_back({filling_->records.size(), std::move(w)});
}

bool TestReader::read_next(TestHandover& h) {
    filling_ = &h;
    OutputUnit records(&h.records);
    try {
        read_stretch(h, records);
    } catch (...) {
        h.error = std::current_exception();
        h.last = true;
    }
    return !h.last;
}

void TestReader::read_stretch(TestHandover& h, OutputUnit& records) {
    if (!started_) {
        started_ = true;
        layout_ = read_general_data(run_, in_, records);
    } else {
        // End-of-test dispatch, its conditions in this order.
        if (run_.EXTFLG > 8) layout_ = InputLayout::Extended;
        else if (run_.in.NEWGEN > 0) layout_ = read_general_data(run_, in_, records);
        else if (run_.in.MODE >= 7) layout_ = InputLayout::Standard;
        else layout_ = InputLayout::Short;
    }
    if (!read_title_block(run_, layout_, in_, records)) {
        h.last = true;
        return;
    }
    read_specimen_records(layout_, run_.in, in_);

    // The test: every step in its fixed order.
    settle_apparatus(run_, specimen_);
    prepare_specimen(run_, specimen_);
    write_specimen_blocks(run_, specimen_, records);
    // The readings are read and reduced in the hand-over itself (some 23 KB
    // a test not copied); only the running values pass from test to test.
    Readings& readings = h.readings;
    restore_running_values(readings, carried_);
    read_readings(run_, specimen_, readings, in_);
    reduce_readings(run_, specimen_, readings);
    carried_ = running_values(readings);
    h.run = run_;
    h.specimen = specimen_;
    h.reduced = true;
    store_test_result(run_, readings, envelope_, in_.path());
    h.stored = true;
}

}  // namespace dorvane
