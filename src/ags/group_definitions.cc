#include "ags/group_definitions.h"

#include <array>
#include <iterator>

namespace dorvane::ags {

const Heading* GroupDefinition::find(std::string_view heading) const {
    for (const Heading& h : headings)
        if (h.name == heading) return &h;
    return nullptr;
}

namespace {

// Key, required, other.
constexpr bool K = true, R = true, O = false;

constexpr Heading kProj[] = {
    {"PROJ_ID", "", "ID", K, R},
    {"PROJ_NAME", "", "X"},
    {"PROJ_LOC", "", "X"},
    {"PROJ_CLNT", "", "X"},
    {"PROJ_CONT", "", "X"},
    {"PROJ_ENG", "", "X"},
    {"PROJ_MEMO", "", "X"},
    {"FILE_FSET", "", "X"},
};

constexpr Heading kTran[] = {
    {"TRAN_ISNO", "", "X", K, R},
    {"TRAN_DATE", "yyyy-mm-dd", "DT", O, R},
    {"TRAN_PROD", "", "X", O, R},
    {"TRAN_STAT", "", "X", O, R},
    {"TRAN_DESC", "", "X"},
    {"TRAN_AGS", "", "X", O, R},
    {"TRAN_RECV", "", "X", O, R},
    {"TRAN_DLIM", "", "X"},
    {"TRAN_RCON", "", "X"},
    {"TRAN_REM", "", "X"},
    {"FILE_FSET", "", "X"},
};

constexpr Heading kLoca[] = {
    {"LOCA_ID", "", "ID", K},
};

constexpr Heading kSamp[] = {
    {"LOCA_ID", "", "ID", K},
    {"SAMP_TOP", "m", "2DP", K},
    {"SAMP_REF", "", "X", K},
    {"SAMP_TYPE", "", "PA", K},
    {"SAMP_ID", "", "ID", K},
};

// The keys of a specimen, first in each triaxial group.
constexpr Heading kSpecimenKeys[] = {
    {"LOCA_ID", "", "ID", K},
    {"SAMP_TOP", "m", "2DP", K},
    {"SAMP_REF", "", "X", K},
    {"SAMP_TYPE", "", "PA", K},
    {"SAMP_ID", "", "ID", K},
    {"SPEC_REF", "", "X", K},
    {"SPEC_DPTH", "m", "2DP", K},
};
constexpr size_t kSpecimenKeyCount = std::size(kSpecimenKeys);

template <size_t N>
constexpr std::array<Heading, kSpecimenKeyCount + N> after_specimen_keys(const Heading (&rest)[N]) {
    std::array<Heading, kSpecimenKeyCount + N> all{};
    for (size_t i = 0; i < kSpecimenKeyCount; ++i) all[i] = kSpecimenKeys[i];
    for (size_t i = 0; i < N; ++i) all[kSpecimenKeyCount + i] = rest[i];
    return all;
}

constexpr auto kTrig = after_specimen_keys({
    {"SPEC_DESC", "", "X"},
    {"SPEC_PREP", "", "X"},
    {"TRIG_TYPE", "", "PA"},
    {"TRIG_COND", "", "PA"},
    {"TRIG_REM", "", "X"},
    {"TRIG_METH", "", "X"},
    {"TRIG_LAB", "", "X"},
    {"TRIG_CRED", "", "X"},
    {"TEST_STAT", "", "X"},
    {"FILE_FSET", "", "X"},
    {"SPEC_BASE", "m", "2DP"},
    {"TRIG_DEV", "", "X"},
});

constexpr auto kTrit = after_specimen_keys({
    {"TRIT_TESN", "", "X", K},
    {"TRIT_SDIA", "mm", "2DP"},
    {"TRIT_SLEN", "mm", "2DP"},
    {"TRIT_IMC", "%", "X"},
    {"TRIT_FMC", "%", "X"},
    {"TRIT_CELL", "kPa", "0DP"},
    {"TRIT_DEVF", "kPa", "0DP"},
    {"TRIT_BDEN", "Mg/m3", "2DP"},
    {"TRIT_DDEN", "Mg/m3", "2DP"},
    {"TRIT_STRN", "%", "2SF"},
    {"TRIT_CU", "kPa", "0DP"},
    {"TRIT_MODE", "", "PA"},
    {"TRIT_REM", "", "X"},
    {"FILE_FSET", "", "X"},
    {"TRIT_FZWC", "%", "X"},
    {"TRIT_RATE", "%/min", "2SF"},
});

constexpr auto kTreg = after_specimen_keys({
    {"SPEC_DESC", "", "X"},
    {"SPEC_PREP", "", "X"},
    {"TREG_TYPE", "", "PA"},
    {"TREG_COND", "", "PA"},
    {"TREG_COH", "kPa", "0DP"},
    {"TREG_PHI", "deg", "1DP"},
    {"TREG_FCR", "", "X"},
    {"TREG_REM", "", "X"},
    {"TREG_METH", "", "X"},
    {"TREG_LAB", "", "X"},
    {"TREG_CRED", "", "X"},
    {"TEST_STAT", "", "X"},
    {"FILE_FSET", "", "X"},
    {"SPEC_BASE", "m", "2DP"},
    {"TREG_DEV", "", "X"},
});

constexpr auto kTret = after_specimen_keys({
    {"TRET_TESN", "", "X", K},
    {"TRET_SDIA", "mm", "2DP"},
    {"TRET_LEN", "mm", "2DP"},
    {"TRET_IMC", "%", "X"},
    {"TRET_FMC", "%", "X"},
    {"TRET_BDEN", "Mg/m3", "2DP"},
    {"TRET_DDEN", "Mg/m3", "2DP"},
    {"TRET_SAT", "", "X"},
    {"TRET_CONS", "", "X"},
    {"TRET_CONP", "kPa", "0DP"},
    {"TRET_CELL", "kPa", "0DP"},
    {"TRET_PWPI", "kPa", "0DP"},
    {"TRET_STRR", "%/hr", "1DP"},
    {"TRET_STRN", "%", "1DP"},
    {"TRET_DEVF", "kPa", "0DP"},
    {"TRET_PWPF", "kPa", "0DP"},
    {"TRET_STV", "%", "2DP"},
    {"TRET_MODE", "", "PA"},
    {"TRET_REM", "", "X"},
    {"FILE_FSET", "", "X"},
    {"TRET_BACK", "kPa", "0DP"},
    {"TRET_VERT", "%", "1DP"},
    {"TRET_VOLM", "%", "1DP"},
    {"TRET_RATE", "%/hr", "1DP"},
    {"TRET_BVAL", "", "2DP"},
    {"TRET_DRN", "", "X"},
    {"TRET_MEMB", "kPa", "0DP"},
    {"TRET_FILC", "kPa", "0DP"},
    {"TRET_IVR", "", "3DP"},
    {"TRET_SATR", "%", "0DP"},
    {"TRET_CVP", "kPa", "0DP"},
    {"TRET_CRP", "kPa", "0DP"},
    {"TRET_MEAN", "kPa", "0DP"},
    {"TRET_CU", "kPa", "0DP"},
    {"TRET_EP50", "%", "2DP"},
    {"TRET_E50", "MPa", "2DP"},
});

constexpr Heading kUnit[] = {
    {"UNIT_UNIT", "", "X", K, R},
    {"UNIT_DESC", "", "X", O, R},
    {"UNIT_REM", "", "X"},
    {"FILE_FSET", "", "X"},
};

constexpr Heading kType[] = {
    {"TYPE_TYPE", "", "X", K, R},
    {"TYPE_DESC", "", "X", O, R},
    {"FILE_FSET", "", "X"},
};

constexpr Heading kAbbr[] = {
    {"ABBR_HDNG", "", "X", K, R},
    {"ABBR_CODE", "", "X", K, R},
    {"ABBR_DESC", "", "X", O, R},
    {"ABBR_LIST", "", "X"},
    {"ABBR_REM", "", "X"},
    {"FILE_FSET", "", "X"},
};

constexpr Heading kDict[] = {
    {"DICT_TYPE", "", "PA", K, R},
    {"DICT_GRP", "", "X", K, R},
    {"DICT_HDNG", "", "X", K},
    {"DICT_STAT", "", "PA"},
    {"DICT_DTYP", "", "PT"},
    {"DICT_DESC", "", "X", O, R},
    {"DICT_UNIT", "", "PU"},
    {"DICT_EXMP", "", "X"},
    {"DICT_PGRP", "", "X"},
    {"DICT_REM", "", "X"},
    {"FILE_FSET", "", "X"},
};

}  // namespace

const GroupDefinition kProjGroup{"PROJ", kProj};
const GroupDefinition kTranGroup{"TRAN", kTran};
const GroupDefinition kLocaGroup{"LOCA", kLoca, "PROJ"};
const GroupDefinition kSampGroup{"SAMP", kSamp, "LOCA"};
const GroupDefinition kTrigGroup{"TRIG", kTrig, "SAMP"};
const GroupDefinition kTritGroup{"TRIT", kTrit, "TRIG"};
const GroupDefinition kTregGroup{"TREG", kTreg, "SAMP"};
const GroupDefinition kTretGroup{"TRET", kTret, "TREG"};
const GroupDefinition kUnitGroup{"UNIT", kUnit};
const GroupDefinition kTypeGroup{"TYPE", kType};
const GroupDefinition kAbbrGroup{"ABBR", kAbbr};
const GroupDefinition kDictGroup{"DICT", kDict};

}  // namespace dorvane::ags
