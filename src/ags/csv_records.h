// Records of a CSV text as RFC 4180 writes them: fields separated by
// commas, a field in double quotes when it holds a comma, a quote (doubled)
// or a line end; records ended by CR LF or LF (the last one may have none).
// A UTF-8 BOM at the start and empty lines are passed over.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dorvane::ags {

struct CsvRecord {
    int line;  // where the record begins, from 1
    std::vector<std::string> fields;
};

// A text that is not CSV: the line of the fault and what it is.
struct CsvMalformed : std::runtime_error {
    int line;
    CsvMalformed(int at, const std::string& what) : std::runtime_error(what), line(at) {}
};

std::vector<CsvRecord> csv_records(std::string_view text);

}  // namespace dorvane::ags
