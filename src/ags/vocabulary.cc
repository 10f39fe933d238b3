#include "ags/vocabulary.h"

namespace dorvane::ags {

namespace {

constexpr Description kUnits[] = {
    {"%", "percentage"},
    {"%/hr", "percentage per hour"},
    {"%/min", "percentage per minute"},
    {"Mg/m3", "megagrams per cubic metre"},
    {"MPa", "megaPascal"},
    {"deg", "degree (angle)"},
    {"kPa", "kiloPascal"},
    {"m", "metre"},
    {"mm", "millimetre"},
    {"yyyy-mm-dd", "year month day"},
};

constexpr Description kTypes[] = {
    {"0DP", "Value; required number of decimal places, 0"},
    {"1DP", "Value; required number of decimal places, 1"},
    {"2DP", "Value; required number of decimal places, 2"},
    {"2SF", "Value; required number of significant figures, 2"},
    {"3DP", "Value; required number of decimal places, 3"},
    {"DT", "Date time in international format"},
    {"ID", "Unique Identifier"},
    {"PA", "Text listed in ABBR Group"},
    {"PT", "Text listed in TYPE Group"},
    {"PU", "Text listed in UNIT Group"},
    {"X", "Text"},
};

constexpr Description kSampleTypes[] = {
    {"AMAL", "Amalgamated sample"},
    {"B", "Bulk disturbed sample"},
    {"BLK", "Block sample"},
    {"C", "Core sample"},
    {"CBR", "CBR mould sample"},
    {"COMP", "Composite sample - where the sample is made up of material from disparate unrecorded "
             "locations, coned and quartered into one composite sample"},
    {"CONCB", "Concrete Cube"},
    {"CONCC", "Concrete Core"},
    {"D", "Small disturbed sample"},
    {"ES", "Soil sample for environmental testing"},
    {"EW", "Water sample for environmental testing"},
    {"G", "Gas sample"},
    {"L", "Liner sample (dynamic)"},
    {"LB", "Large bulk disturbed sample (for earthworks testing)"},
    {"M", "Mazier type sample"},
    {"MOS", "Mostap sample"},
    {"P", "Piston sample"},
    {"SPTLS", "Standard penetration test liner sample"},
    {"TW", "Thin walled push in sample"},
    {"U", "Undisturbed sample - open drive"},
    {"UT", "Thin wall open drive tube sampler"},
    {"W", "Water sample"},
};

constexpr Description kTotalStressTypes[] = {
    {"UNC", "Unconfined Compressive test"},
    {"UU", "Unconsolidated quick undrained (single stage)"},
    {"UUM", "Unconsolidated quick undrained (multi-stage)"},
};

constexpr Description kEffectiveStressTypes[] = {
    {"CADC", "Anisotropically consolidated drained compression with pwp measurement"},
    {"CADE", "Anisotropically consolidated drained extension with pwp measurement"},
    {"CAUC", "Anisotropically consolidated undrained compression with pwp measurement"},
    {"CAUE", "Anisotropically consolidated undrained extension with pwp measurement"},
    {"CD", "Consolidated drained (single stage)"},
    {"CDM", "Consolidated drained (multi-stage)"},
    {"CIDC", "Isotropically consolidated drained compression with pwp measurement"},
    {"CIDE", "Isotropically consolidated drained extension with pwp measurement"},
    {"CIUC", "Isotropically consolidated undrained compression with pwp measurement"},
    {"CIUCM", "Isotropically consolidated undrained compression with pwp measurement (multi-stage)"},
    {"CU", "Consolidated undrained with pwp measurement (single stage)"},
    {"CUM", "Consolidated undrained with pwp measurement (multi-stage)"},
    {"UUP", "Unconsolidated undrained with pwp measurement"},
};

constexpr Description kConditions[] = {
    {"REMOULDED", "Remoulded"},
    {"UNDISTURBED", "Undisturbed"},
};

constexpr Description kFailureModes[] = {
    {"Brittle", "Brittle"},
};

constexpr Description kDictTypes[] = {
    {"GROUP", "Flag to indicate definition is a GROUP"},
    {"HEADING", "Flag to indicate definition is a HEADING"},
};

constexpr Description kDictStatuses[] = {
    {"KEY", "Key field"},
    {"OTHER", "Other field"},
    {"REQUIRED", "Required field"},
};

struct HeadingAbbreviations {
    std::string_view heading;
    std::span<const Description> codes;
};

constexpr HeadingAbbreviations kAbbreviations[] = {
    {"SAMP_TYPE", kSampleTypes},     {"TRIG_TYPE", kTotalStressTypes}, {"TREG_TYPE", kEffectiveStressTypes},
    {"TRIG_COND", kConditions},      {"TREG_COND", kConditions},       {"TRIT_MODE", kFailureModes},
    {"TRET_MODE", kFailureModes},    {"DICT_TYPE", kDictTypes},        {"DICT_STAT", kDictStatuses},
};

std::optional<std::string_view> find(std::span<const Description> list, std::string_view code) {
    for (const Description& d : list)
        if (d.code == code) return d.text;
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> unit_description(std::string_view unit) { return find(kUnits, unit); }

std::optional<std::string_view> type_description(std::string_view type) { return find(kTypes, type); }

std::span<const Description> abbreviations(std::string_view heading) {
    for (const HeadingAbbreviations& h : kAbbreviations)
        if (h.heading == heading) return h.codes;
    return {};
}

std::optional<std::string_view> abbreviation_description(std::string_view heading, std::string_view code) {
    return find(abbreviations(heading), code);
}

}  // namespace dorvane::ags
