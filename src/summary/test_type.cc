#include "summary/test_type.h"

#include <cmath>

#include "readings/reading_index.h"
#include "specimen/layout_kind.h"

namespace dorvane {

std::string_view test_type_name(TestType type) {
    switch (type) {
        case TestType::UU: return "UU";
        case TestType::CU: return "CU";
        case TestType::CD: return "CD";
    }
    return "UU";
}

std::optional<TestType> test_type_named(std::string_view name) {
    for (TestType type : {TestType::UU, TestType::CU, TestType::CD})
        if (name == test_type_name(type)) return type;
    return std::nullopt;
}

namespace {

bool volume_moves(const Readings& rd, int nread) {
    const double first = rd.VOLSTRN[1];
    for (int i = 2; i <= reading_rows(nread); ++i)
        if (std::isfinite(rd.VOLSTRN[i].v) && std::fabs(rd.VOLSTRN[i] - first) > kDrainedVolumetricStrainPct)
            return true;
    return false;
}

}  // namespace

TestType measured_test_type(const TestView& t) {
    if (switch_on(t.run.in.KCU)) return TestType::CU;
    return volume_moves(t.rd, t.sp.NREAD) ? TestType::CD : TestType::UU;
}

TestType test_type_of(const TestView& t, std::optional<TestType> chosen) {
    return chosen ? *chosen : measured_test_type(t);
}

}  // namespace dorvane
