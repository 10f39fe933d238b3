// TRAN_DATE: SOURCE_DATE_EPOCH's day when set, else the run's; UTC.
#include <gtest/gtest.h>

#include "ags/refusal.h"
#include "ags/transfer_date.h"

namespace dorvane::ags {
namespace {

using std::chrono::sys_days;
using namespace std::chrono_literals;

TEST(AgsTransferDate, FromSourceDateEpochElseTheClock) {
    const auto late_evening = sys_days{std::chrono::year{2026} / 12 / 12} + 23h + 59min + 59s;
    const struct {
        const char* epoch;
        const char* date;
    } cases[] = {
        {nullptr, "2026-12-12"},  // the run's day, in UTC
        {"", "2026-12-12"},       // set but empty: as not set
        {"0", "1970-01-01"},
        {"1700000000", "2023-11-14"},
        {"951782400", "2000-02-29"},
        {"253402300799", "9999-12-31"},
    };
    for (const auto& c : cases) EXPECT_EQ(transfer_date(c.epoch, late_evening), c.date) << (c.epoch ? c.epoch : "unset");
}

TEST(AgsTransferDate, RefusesAnEpochThatIsNoNumberOfSeconds) {
    for (const char* epoch : {"abc", "1.5", "-1", "-0", " 1", "1e9", "1700000000\n", "253402300800", "99999999999999999999"})
        EXPECT_THROW(transfer_date(epoch, {}), Refusal) << epoch;
    try {
        transfer_date("soon\n", {});
    } catch (const Refusal& r) {
        EXPECT_STREQ(r.what(), "SOURCE_DATE_EPOCH \"soon \" is not a number of seconds since 1970-01-01 00:00 UTC");
    }
}

}  // namespace
}  // namespace dorvane::ags
