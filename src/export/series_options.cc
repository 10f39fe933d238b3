#include "export/series_options.h"

namespace dorvane {

namespace {

constexpr const char* kTestTypeFlag = "--test-type";

const FormatOption kOptions[] = {
    {kTestTypeFlag, "UU|CU|CD",
     "Test type of every test in the exports (summary, sheet); without it\n"
     "each test's own: CU when KCU is on, else CD when its volume changes"},
};

std::string check_test_type(const FormatOptions& given, bool) {
    if (given.given(kTestTypeFlag) && !test_type_named(given.value(kTestTypeFlag)))
        return std::string(kTestTypeFlag) + ": UU, CU or CD, not \"" + given.value(kTestTypeFlag) + "\"";
    return "";
}

}  // namespace

const ExportFormat kSeriesOptions = {kOptions, check_test_type, nullptr};

std::optional<TestType> chosen_test_type(const FormatOptions& given) {
    if (!given.given(kTestTypeFlag)) return std::nullopt;
    return test_type_named(given.value(kTestTypeFlag));
}

}  // namespace dorvane
