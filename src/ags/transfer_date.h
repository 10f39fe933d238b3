// The date of an AGS file (TRAN_DATE, yyyy-mm-dd, UTC): the day of
// SOURCE_DATE_EPOCH when that is set, so that the same run makes the same
// bytes again; else the day of the run.
#pragma once

#include <chrono>
#include <string>

namespace dorvane::ags {

// source_date_epoch: the variable's value, nullptr when it is not set (an
// empty value counts as not set). A value that is not a whole number of
// seconds since 1970-01-01 up to the end of 9999 is refused (Refusal):
// the user asked for a reproducible date and would not get one.
std::string transfer_date(const char* source_date_epoch, std::chrono::system_clock::time_point now);

// The same from the environment and the clock.
std::string transfer_date();

}  // namespace dorvane::ags
