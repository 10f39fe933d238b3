#include "ags/transfer_date.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "ags/ascii_text.h"
#include "ags/refusal.h"

namespace dorvane::ags {

namespace {

constexpr long long kLastSecondOf9999 = 253402300799;

std::string day_of(std::chrono::sys_seconds t) {
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(t)};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
    return text;
}

}  // namespace

std::string transfer_date(const char* source_date_epoch, std::chrono::system_clock::time_point now) {
    const std::string_view epoch = source_date_epoch ? source_date_epoch : "";
    if (epoch.empty()) return day_of(std::chrono::floor<std::chrono::seconds>(now));
    long long seconds = -1;
    const auto [end, error] = std::from_chars(epoch.data(), epoch.data() + epoch.size(), seconds);
    if (error != std::errc() || end != epoch.data() + epoch.size() || seconds < 0 || seconds > kLastSecondOf9999 ||
        epoch.front() == '-')
        throw Refusal("SOURCE_DATE_EPOCH \"" + ascii_text(epoch) +
                      "\" is not a number of seconds since 1970-01-01 00:00 UTC");
    return day_of(std::chrono::sys_seconds{std::chrono::seconds{seconds}});
}

std::string transfer_date() {
    return transfer_date(std::getenv("SOURCE_DATE_EPOCH"), std::chrono::system_clock::now());
}

}  // namespace dorvane::ags
