#include "explain/field_names.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace dorvane {

namespace {

// Every field and its name, as the places of the fields of f.
std::vector<std::pair<const Real*, const char*>> named_fields(const InputFields& f) {
    return {
        {&f.MODE, "MODE"}, {&f.PPFLAG, "PPFLAG"}, {&f.PR_RG_CONS, "PR.RG.CONS"}, {&f.RAMDIA, "RAMDIA"},
        {&f.RAMWGT, "RAMWGT"}, {&f.PHIPL, "PHIPL"}, {&f.PARREG, "PARREG"}, {&f.REPOPT, "REPOPT"},
        {&f.KGEN2, "KGEN2"}, {&f.PSETPR, "PSETPR"}, {&f.CPCONS, "CPCONS"}, {&f.CPSLOP, "CPSLOP"},
        {&f.PWCONS, "PWCONS"}, {&f.PWSLOP, "PWSLOP"}, {&f.TOPCAP, "TOPCAP"}, {&f.THIRDW, "THIRDW"},
        {&f.DIALSC, "DIALSC"}, {&f.SLFPR, "SLFPR"}, {&f.MCOAT, "MCOAT"}, {&f.WCINL, "WCINL"},
        {&f.WCFIN, "WCFIN."}, {&f.WSPINL, "WSPINL"}, {&f.WSPFIN, "WSPFIN"}, {&f.D, "D"},
        {&f.DREF, "DREF"}, {&f.DIALR0, "DIALR0"}, {&f.DIALR1, "DIALR1"}, {&f.DIALR2, "DIALR2"},
        {&f.H, "H"}, {&f.GS, "GS"}, {&f.ZEROM, "ZEROM"}, {&f.FRACA, "FRACA"}, {&f.KDHCON, "KDHCON"},
        {&f.DHCON, "DHCON"}, {&f.ALPHA, "ALPHA"}, {&f.TFLPR, "TFLPR"}, {&f.S3IPSI, "S3IPSI"},
        {&f.ZEROLF, "ZEROLF"}, {&f.EXTM, "EXTM"}, {&f.PM, "PM"}, {&f.PCFPSD, "PCFPSD"},
        {&f.MASS, "MASS"}, {&f.MADDS, "MADDS"}, {&f.MCOATW, "MCOATW"}, {&f.MCOATC, "MCOATC"},
        {&f.DMANR, "DMANR"}, {&f.CTOPW, "CTOPW"}, {&f.CMIDW, "CMIDW"}, {&f.CBOTW, "CBOTW"},
        {&f.CLEW, "CLEW"}, {&f.CTOPD, "CTOPD"}, {&f.CMIDD, "CMIDD"}, {&f.CBOTD, "CBOTD"},
        {&f.CLED, "CLED"}, {&f.KCANS, "KCANS"}, {&f.ACTKFP, "ACTKFP"}, {&f.SPARE1, "SPARE1"},
        {&f.SPARE2, "SPARE2"}, {&f.SEATF2, "SEATF2"}, {&f.SEATF1, "SEATF1"}, {&f.TESTNO, "TESTNO"},
        {&f.FAILMD, "FAILMD"}, {&f.DIAL1, "DIAL1"}, {&f.KEXTCL, "KEXTCL"}, {&f.DIAL2, "DIAL2"},
        {&f.KBSTN, "KBSTN"}, {&f.DIAL3, "DIAL3"}, {&f.WUP34, "WUP34"}, {&f.WUP48, "WUP48"},
        {&f.KPER, "KPER"}, {&f.STNRAT, "STNRAT"}, {&f.KCU, "KCU"}, {&f.PPMAX, "PPMAX"},
        {&f.WCSTD, "WCSTD"}, {&f.KDWCST, "KDWCST"}, {&f.RNREAD, "RNREAD"}, {&f.VOLOPT, "VOLOPT"},
        {&f.PRROVR, "PRROVR"}, {&f.DHSHRT, "DHSHRT"}, {&f.NEWGEN, "NEWGEN"}, {&f.SEATOP, "SEATOP"},
        {&f.COEF01, "COEF01"}, {&f.COEF1M, "COEF1M"}, {&f.COEF2M, "COEF2M"},
    };
}

}  // namespace

std::string_view input_field_name(const InputFields& f, const Real* p) {
    // InputFields holds nothing but Reals: a field is known by its index,
    // and the names are laid out by index once.
    constexpr size_t kFields = sizeof(InputFields) / sizeof(Real);
    static const std::array<const char*, kFields> by_index = [] {
        static const InputFields model{};
        std::array<const char*, kFields> names{};
        const auto start = reinterpret_cast<std::uintptr_t>(&model);
        for (const auto& [at, name] : named_fields(model))
            names[(reinterpret_cast<std::uintptr_t>(at) - start) / sizeof(Real)] = name;
        return names;
    }();
    static_assert(sizeof(InputFields) % sizeof(Real) == 0 && offsetof(InputFields, MODE) == 0);
    const auto start = reinterpret_cast<std::uintptr_t>(&f);
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    if (at < start || at >= start + sizeof(InputFields) || (at - start) % sizeof(Real) != 0) return "";
    const char* name = by_index[(at - start) / sizeof(Real)];
    return name ? name : "";
}

std::string_view reading_field_name(bool list_directed, bool short_layout, int k) {
    static const char* const free_format[] = {"S.DIAL", "PR.DIA"};
    static const char* const short_fields[] = {"DAY", "HOUR", "MINUTE", "VOL1", "VOL2", "VOLSEL",
                                               "P.P.", "S.DIAL", "PR.DIA", "PARA3", "PPSEL", "PPAUX"};
    static const char* const fields[] = {"APP.SIG3", "DAY", "HOUR", "MINUTE", "VOL1", "VOL2",
                                         "VOLSEL", "P.P.", "PARA2", "S.DIAL", "PR.DIA", "PARA3"};
    if (k < 0) return "";
    if (list_directed) return k < 2 ? free_format[k] : "";
    if (k >= 12) return "";
    return short_layout ? short_fields[k] : fields[k];
}

}  // namespace dorvane
