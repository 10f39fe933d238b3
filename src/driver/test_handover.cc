#include "driver/test_handover.h"

#include <string_view>

#include "report/test_report.h"

namespace dorvane {

void TestHandover::clear() {
    records.clear();
    warnings.clear();
    reduced = stored = last = false;
    error = nullptr;
}

void write_handover(const TestHandover& h, OutputUnit& report, const RunHooks& hooks) {
    const std::string_view records = h.records;
    size_t written = 0;
    for (const TestHandover::Warning& w : h.warnings) {
        report.put_records(records.substr(written, w.at - written));
        written = w.at;
        if (hooks.give_warning) hooks.give_warning(w.warning);
    }
    report.put_records(records.substr(written));
    if (h.reduced) write_test_report(h.run, h.specimen, h.readings, report);
    if (h.stored && hooks.after_test) hooks.after_test(h.run, h.specimen, h.readings);
    if (h.error) std::rethrow_exception(h.error);
}

}  // namespace dorvane
