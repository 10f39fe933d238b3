#include "quantities/quantities.h"

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "readings/reading_index.h"
#include "records/run_options.h"
#include "records/units.h"
#include "specimen/layout_kind.h"

namespace dorvane {

namespace {

// How each kind of value is reached from the state of a test.
template <Real InputFields::*M>
Cell input_value(const TestView& t) {
    return t.run.in.*M;
}
template <Real Run::*M>
Cell run_value(const TestView& t) {
    return t.run.*M;
}
template <Real Specimen::*M>
Cell specimen_value(const TestView& t) {
    return t.sp.*M;
}
template <Real Readings::*M>
Cell result_value(const TestView& t) {
    return t.rd.*M;
}
template <int Readings::*M>
Cell result_count(const TestView& t) {
    return t.rd.*M;
}
template <ReadingArray Readings::*A>
Cell at_reading(const TestView& t, int i) {
    return (t.rd.*A)[i];
}

Cell test_number(const TestView& t) { return t.run.NTEST; }
Cell layout_of_test(const TestView& t) { return layout_name(t.run); }
// A title line without the blanks that pad it to 80 characters.
template <int K>
Cell title(const TestView& t) {
    std::string_view line = t.run.TITLES[K];
    const size_t end = line.find_last_not_of(' ');
    return line.substr(0, end == std::string_view::npos ? 0 : end + 1);
}
Cell nread(const TestView& t) { return t.sp.NREAD; }
Cell nread80(const TestView& t) { return t.sp.NREAD80; }
Cell regopt(const TestView& t) { return t.run.REGOPT; }

// Lengths as the report prints them, in thousandths of an inch, rounded to
// single precision.
Cell s_dial_mil(const TestView& t, int i) { return Real(t.rd.S_DIAL[i] / kCmPerDialDivision); }
Cell bedding_mil(const TestView& t) { return Real(t.sp.BEDDING / kCmPerDialDivision); }
Cell seating_mil(const TestView& t) { return Real(t.sp.SEATING / kCmPerDialDivision); }

Cell on_plane(const TestView& t, int i) { return t.rd.ON_PLANE[i] ? 1 : 0; }
// The largest gradient of the seating scan, as the stress-path result lines
// print it, and DELTAS of the last reading, as the KF line prints it.
Cell max_gradient(const TestView& t) { return t.rd.GRDPRS[reading_index(t.rd.IGMAX)]; }
Cell deltas_at_end(const TestView& t) { return t.rd.DELTAS[reading_index(t.sp.NREAD)]; }

// Values the deliverables derive from a reduced reading, in the stored
// units; each is rounded to single precision as an assigned value.
Real deviator(const Readings& rd, int i) { return rd.SIG1C[i] - rd.SIG3C[i]; }
Cell deviator_stress(const TestView& t, int i) { return deviator(t.rd, i); }
Real excess_pore_pressure(const Readings& rd, int i) { return rd.PP[i] - rd.PP[1]; }
Cell excess_pore_pressure_at(const TestView& t, int i) { return excess_pore_pressure(t.rd, i); }
Cell mean_effective_stress(const TestView& t, int i) {
    return Real((t.rd.SIG1EF[i] + 2.0f * t.rd.SIG3EF[i]) / 3.0f);
}
// Skempton's A: not finite (an empty field) when the deviator is as at reading 1.
Cell pore_pressure_coefficient(const TestView& t, int i) {
    const Real change = deviator(t.rd, i) - deviator(t.rd, 1);
    if (change.v == 0.0f) return Real(std::numeric_limits<float>::quiet_NaN());
    return Real(excess_pore_pressure(t.rd, i) / change);
}
Cell elapsed_hours(const TestView& t, int i) { return Real(t.rd.DURATION[i] / 60.0f); }
Cell dry_density(const TestView& t) { return Real(t.sp.DENSBK / (1.0f + t.run.in.WCINL)); }
// STNRAT is in mm/min once the test's results are derived; the short
// layout carries none.
Cell strain_rate(const TestView& t) {
    if (short_layout(t.run)) return Real(std::numeric_limits<float>::quiet_NaN());
    return Real(((t.run.in.STNRAT * 60.0f) * 100.0f) / (t.sp.HSOFSH * 10.0f));
}

constexpr float kInf = std::numeric_limits<float>::infinity();

// Rules of the input checks.
ValidRange kAboveZero(std::string_view rule) { return {0.0f, true, kInf, rule}; }
constexpr ValidRange kWaterContent = {0.0f, false, 2.0f,
                                      "a water content is a ratio (0.25, not 25 %) and must lie in 0..2", 2.0f, 10.0f};

// Builders of the table's lines (a Quantity has many members; each line
// sets those of its kind).
Quantity named(std::string_view code, std::string_view label, Unit unit, Scope scope, std::string_view meaning) {
    Quantity q{};
    q.code = code;
    q.label = label;
    q.unit = unit;
    q.scope = scope;
    q.meaning = meaning;
    return q;
}

Quantity of_test(std::string_view code, std::string_view label, Unit unit, Scope scope, std::string_view meaning,
                 Cell (*get)(const TestView&)) {
    Quantity q = named(code, label, unit, scope, meaning);
    q.of_test = get;
    return q;
}

Quantity input_field(std::string_view code, std::string_view label, Unit unit, Scope scope, std::string_view meaning,
                     Cell (*get)(const TestView&), Real InputFields::*field, ValidRange valid = {}) {
    Quantity q = of_test(code, label, unit, scope, meaning, get);
    q.field = field;
    q.valid = valid;
    return q;
}

Quantity at_reading_value(std::string_view code, std::string_view label, Unit unit, std::string_view meaning,
                          Cell (*get)(const TestView&, int), ReadingArray Readings::*reading = nullptr) {
    Quantity q = named(code, label, unit, Scope::Reading, meaning);
    q.at_reading = get;
    q.reading = reading;
    return q;
}

Quantity si_at_reading(std::string_view code, std::string_view label, Unit unit, std::string_view meaning,
                       Cell (*get)(const TestView&, int), Real ReadingSi::*member) {
    Quantity q = named(code, label, unit, Scope::SiReading, meaning);
    q.at_reading = get;
    q.si_reading = member;
    return q;
}

Quantity si_of_specimen(std::string_view code, std::string_view label, Unit unit, std::string_view meaning,
                        Cell (*get)(const TestView&), Real SpecimenSi::*member) {
    Quantity q = of_test(code, label, unit, Scope::SiSpecimen, meaning, get);
    q.si_specimen = member;
    return q;
}

template <typename Member>
Quantity envelope(std::string_view code, std::string_view label, Unit unit, std::string_view meaning,
                  Member member) {
    Quantity q = named(code, label, unit, Scope::Envelope, meaning);
    if constexpr (std::is_same_v<Member, std::array<Real, 3> Envelope::*>) q.per_set = member;
    else if constexpr (std::is_same_v<Member, AllTestsTable Envelope::*>) q.all_tests = member;
    else if constexpr (std::is_same_v<Member, std::array<Real, 13> Envelope::*>) q.strength = member;
    else q.envelope_value = member;
    return q;
}

}  // namespace

// One line per quantity: its code (the member's name), label, unit, scope
// and meaning; the member names how it is reached.
#define DORVANE_INPUT(M, label, unit, scope, meaning) \
    input_field(#M, label, Unit::unit, Scope::scope, meaning, input_value<&InputFields::M>, &InputFields::M)
#define DORVANE_INPUT_CHECKED(M, label, unit, scope, meaning, valid) \
    input_field(#M, label, Unit::unit, Scope::scope, meaning, input_value<&InputFields::M>, &InputFields::M, valid)
#define DORVANE_RUN(M, unit, meaning) of_test(#M, #M, Unit::unit, Scope::GeneralData, meaning, run_value<&Run::M>)
#define DORVANE_SPECIMEN(M, label, unit, meaning) \
    of_test(#M, label, Unit::unit, Scope::Specimen, meaning, specimen_value<&Specimen::M>)
#define DORVANE_RESULT(M, unit, meaning) of_test(#M, #M, Unit::unit, Scope::Result, meaning, result_value<&Readings::M>)
#define DORVANE_COUNT(M, scope, meaning) of_test(#M, #M, Unit::None, Scope::scope, meaning, result_count<&Readings::M>)
#define DORVANE_READING(M, label, unit, meaning) \
    at_reading_value(#M, label, Unit::unit, meaning, at_reading<&Readings::M>, &Readings::M)
#define DORVANE_ENVELOPE(code, M, label, unit, meaning) envelope(code, label, Unit::unit, meaning, &Envelope::M)
#define DORVANE_SI_READING(M, label, unit, meaning, get) \
    si_at_reading(#M, label, Unit::unit, meaning, get, &ReadingSi::M)
#define DORVANE_SI_SPECIMEN(M, label, unit, meaning, get) \
    si_of_specimen(#M, label, Unit::unit, meaning, get, &SpecimenSi::M)
#define DORVANE_COLUMN(code, unit, scope, meaning) named(code, code, Unit::unit, Scope::scope, meaning)

namespace {

const Quantity kQuantities[] = {
    // The test's identity.
    of_test("test", "test", Unit::None, Scope::Test, "test number in the run (1, 2, ...)", test_number),
    DORVANE_INPUT(TESTNO, "TESTNO", None, Test, "test number as entered (serial number)"),
    of_test("layout", "layout", Unit::None, Scope::Test, "layout of the test records: short, standard or extended",
            layout_of_test),
    of_test("TITLE1", "TITLE1", Unit::None, Scope::Test, "first title line, without trailing blanks", title<0>),
    of_test("TITLE2", "TITLE2", Unit::None, Scope::Test, "second title line", title<1>),
    of_test("TITLE3", "TITLE3", Unit::None, Scope::Test, "third title line", title<2>),
    of_test("NREAD", "NREAD", Unit::None, Scope::Test, "number of readings (RNREAD truncated)", nread),
    DORVANE_COUNT(IFAIL, Test, "failure reading (0: no reading)"),
    DORVANE_COUNT(IEND, Test, "ultimate reading (report option 9)"),
    DORVANE_COUNT(KF, Test, "readings from the failure reading to the last, both included"),

    // General data records 1 and 2, and the run's values from them.
    DORVANE_INPUT(MODE, "MODE", None, GeneralData, "mode code: layout of the test records"),
    DORVANE_INPUT(PPFLAG, "PPFLAG", None, GeneralData, "pore-pressure flag (1: pore pressures as read)"),
    DORVANE_INPUT(PR_RG_CONS, "PR.RG.CONS", KgfPerDivision, GeneralData, "proving-ring constant"),
    DORVANE_INPUT(RAMDIA, "RAMDIA", Cm, GeneralData, "ram diameter"),
    DORVANE_INPUT(RAMWGT, "RAMWGT", Kgf, GeneralData, "ram weight"),
    DORVANE_INPUT(PHIPL, "PHIPL", Degree, GeneralData, "angle taken off the failure-plane inclination in the "
                                                       "shear-plane membrane factors"),
    DORVANE_INPUT(PARREG, "PARREG", None, GeneralData, "positive: results stored for the strength envelopes; "
                                                       "truncated, the regression option"),
    DORVANE_INPUT(REPOPT, "REPOPT", None, GeneralData, "report option (7, 8, 9 or any other value)"),
    DORVANE_INPUT(KGEN2, "KGEN2", None, GeneralData, "positive: general data record 2 follows"),
    DORVANE_INPUT(PSETPR, "PSETPR", None, GeneralData, "proving-ring zero switch"),
    DORVANE_INPUT(CPCONS, "CPCONS", KgfPerCm2, GeneralData, "cell pressure gauge constant"),
    DORVANE_INPUT(CPSLOP, "CPSLOP", None, GeneralData, "cell pressure gauge slope, kgf/cm2 per gauge unit"),
    DORVANE_INPUT(PWCONS, "PWCONS", KgfPerCm2, GeneralData, "pore water pressure gauge constant"),
    DORVANE_INPUT(PWSLOP, "PWSLOP", None, GeneralData, "pore water pressure gauge slope, kgf/cm2 per gauge unit"),
    DORVANE_INPUT(TOPCAP, "TOPCAP", Kgf, GeneralData, "top cap weight"),
    DORVANE_INPUT(THIRDW, "THIRDW", Kgf, GeneralData, "third weight"),
    DORVANE_INPUT(DIALSC, "DIALSC", Cm, GeneralData, "strain dial scale per division (0: 0.00254)"),
    DORVANE_INPUT(SLFPR, "SLFPR", LeakFactor, GeneralData, "leak factor of the volume measurement"),
    DORVANE_RUN(EXTFLG, None, "extended flag: 0, or the mode code read above 8"),
    DORVANE_RUN(ARAM, Cm2, "ram area"),
    DORVANE_RUN(RAMWT, Kgf, "ram, top cap and third weight"),
    of_test("REGOPT", "REGOPT", Unit::None, Scope::GeneralData, "regression option: PARREG truncated toward zero",
            regopt),

    // The specimen and apparatus records of a test.
    DORVANE_INPUT(MCOAT, "MCOAT", Gram, TestRecord, "mass in air of the coated density sample (above 7800: none)"),
    DORVANE_INPUT_CHECKED(WCINL, "WCINL", Ratio, TestRecord, "water content at set-up", kWaterContent),
    DORVANE_INPUT_CHECKED(WCFIN, "WCFIN.", Ratio, TestRecord, "final water content, average", kWaterContent),
    DORVANE_INPUT(WSPINL, "WSPINL", Gram, TestRecord, "specimen mass at set-up"),
    DORVANE_INPUT(WSPFIN, "WSPFIN", Gram, TestRecord, "specimen mass after the test"),
    DORVANE_INPUT_CHECKED(D, "D", Cm, TestRecord, "specimen diameter",
                          kAboveZero("the specimen diameter (cm) must be above 0")),
    DORVANE_INPUT(DREF, "DREF", Cm, TestRecord, "reference diameter of the dial-gauge measurement (0: none)"),
    DORVANE_INPUT(DIALR0, "DIALR0", Mil, TestRecord, "diameter dial reading on the reference"),
    DORVANE_INPUT(DIALR1, "DIALR1", Mil, TestRecord, "first diameter dial reading on the specimen"),
    DORVANE_INPUT(DIALR2, "DIALR2", Mil, TestRecord, "second diameter dial reading on the specimen"),
    DORVANE_INPUT_CHECKED(H, "H", Cm, TestRecord, "specimen height",
                          kAboveZero("the specimen height (cm) must be above 0")),
    DORVANE_INPUT_CHECKED(GS, "GS", None, TestRecord, "specific gravity of the solids",
                          kAboveZero("the specific gravity of the solids must be above 0")),
    DORVANE_INPUT(ZEROM, "ZEROM", None, TestRecord, "manometer zero of the pore-pressure conversion"),
    DORVANE_INPUT_CHECKED(FRACA, "FRACA", Ratio, TestRecord, "fraction of the initial area before shear",
                          (ValidRange{0.5f, false, 1.0f,
                                      "the fraction of the initial area before shear must lie in 0.5..1", 1.0f})),
    DORVANE_INPUT(KDHCON, "KDHCON", None, TestRecord, "non-zero: FRACA from DHCON"),
    DORVANE_INPUT(DHCON, "DHCON", Cm, TestRecord, "axial shortening during consolidation"),
    DORVANE_INPUT_CHECKED(ALPHA, "ALPHA", Degree, TestRecord,
                          "inclination of the failure plane to the horizontal (45: no plane appeared)",
                          (ValidRange{0.0f, true, 90.0f,
                                      "the failure-plane inclination must lie above 0 and up to 90 degrees "
                                      "(45: no plane appeared)"})),
    DORVANE_INPUT(TFLPR, "TFLPR", Gram, TestRecord, "printed in the specimen property block only"),
    DORVANE_INPUT(S3IPSI, "S3IPSI", Psi, TestRecord, "cell pressure of the test as read"),
    DORVANE_INPUT(ZEROLF, "ZEROLF", Psi, TestRecord, "zero of the pore-pressure transducer"),
    DORVANE_INPUT(EXTM, "EXTM", KgfPerCm, TestRecord, "extension modulus of the rubber membrane"),
    DORVANE_INPUT(PM, "PM", Cm, TestRecord, "membrane perimeter"),
    DORVANE_INPUT(PCFPSD, "PCFPSD", Cm, TestRecord, "perimeter covered by the filter-paper side drains"),
    DORVANE_INPUT(MASS, "MASS", Gram, TestRecord, "specimen mass used for the density"),
    DORVANE_INPUT(MADDS, "MADDS", Gram, TestRecord, "mass added to MASS for the coated sample's soil mass"),
    DORVANE_INPUT(MCOATW, "MCOATW", Gram, TestRecord, "balance reading of the coated sample in water"),
    DORVANE_INPUT(MCOATC, "MCOATC", None, TestRecord, "correction added to the coated sample's volume"),
    DORVANE_INPUT(DMANR, "DMANR", None, TestRecord, "shift of the manometer zero"),
    DORVANE_INPUT(CTOPW, "CTOPW", Gram, TestRecord, "can and wet soil, top sample"),
    DORVANE_INPUT(CMIDW, "CMIDW", Gram, TestRecord, "can and wet soil, middle sample"),
    DORVANE_INPUT(CBOTW, "CBOTW", Gram, TestRecord, "can and wet soil, bottom sample"),
    DORVANE_INPUT(CLEW, "CLEW", Gram, TestRecord, "can and wet soil, fourth sample"),
    DORVANE_INPUT(CTOPD, "CTOPD", Gram, TestRecord, "can and dry soil, top sample"),
    DORVANE_INPUT(CMIDD, "CMIDD", Gram, TestRecord, "can and dry soil, middle sample"),
    DORVANE_INPUT(CBOTD, "CBOTD", Gram, TestRecord, "can and dry soil, bottom sample"),
    DORVANE_INPUT(CLED, "CLED", Gram, TestRecord, "can and dry soil, fourth sample"),
    DORVANE_INPUT(KCANS, "KCANS", None, TestRecord, "moisture-can set (below 2: the first set of tares)"),
    DORVANE_INPUT(ACTKFP, "ACTKFP", KgfPerCm, TestRecord, "side-drain load per unit of covered perimeter"),
    DORVANE_INPUT(SPARE1, "SPARE1", None, TestRecord, "read and not used"),
    DORVANE_INPUT(SPARE2, "SPARE2", None, TestRecord, "read and not used"),
    DORVANE_INPUT(SEATF2, "SEATF2", None, TestRecord, "second seating factor"),
    DORVANE_INPUT(SEATF1, "SEATF1", None, TestRecord, "first seating factor"),
    DORVANE_INPUT(FAILMD, "FAILMD", None, TestRecord, "failure mode number, printed only"),
    DORVANE_INPUT(DIAL1, "DIAL1", Mil, TestRecord, "axial dial reading, first stage before shearing"),
    DORVANE_INPUT(KEXTCL, "KEXTCL", None, TestRecord, "switch: EXTCLI computed"),
    DORVANE_INPUT(DIAL2, "DIAL2", Mil, TestRecord, "axial dial reading, second stage"),
    DORVANE_INPUT(KBSTN, "KBSTN", None, TestRecord, "switch: BSTNCL and RBGTS3 computed"),
    DORVANE_INPUT(DIAL3, "DIAL3", Mil, TestRecord, "axial dial reading, third stage"),
    DORVANE_INPUT(WUP34, "WUP34", Gram, TestRecord, "first water quantity taken up before shearing"),
    DORVANE_INPUT(WUP48, "WUP48", Gram, TestRecord, "second water quantity taken up before shearing"),
    DORVANE_INPUT(KPER, "KPER", None, TestRecord, "switch: PER3T4 and PER3T8 computed"),
    DORVANE_INPUT(STNRAT, "STNRAT", MmPerMinute, TestRecord, "rate of strain (entered in inch per minute)"),
    DORVANE_INPUT(KCU, "KCU", None, TestRecord, "switch: consolidated test (DEGCON computed, DWC filed as DWCPCU)"),
    DORVANE_INPUT(PPMAX, "PPMAX", KgfPerCm2, TestRecord, "maximum pore-water pressure, at the start of consolidation"),
    DORVANE_INPUT(WCSTD, "WCSTD", Ratio, TestRecord, "reference water content"),
    DORVANE_INPUT(KDWCST, "KDWCST", None, TestRecord, "switch: DWCSTS computed"),
    DORVANE_INPUT(RNREAD, "RNREAD", None, TestRecord, "readings count of the test"),
    DORVANE_INPUT(VOLOPT, "VOLOPT", None, TestRecord, "volume option (1 none, 2 as read, else computed)"),
    DORVANE_INPUT(PRROVR, "PRROVR", None, TestRecord, "positive: replaces PR.RG.CONS, kgf per division (short layout)"),
    DORVANE_INPUT(DHSHRT, "DHSHRT", Cm, TestRecord, "height change of the short layout, gives FRACA"),
    DORVANE_INPUT(NEWGEN, "NEWGEN", None, TestRecord, "positive: new general data follow the test (short layout)"),
    DORVANE_INPUT(SEATOP, "SEATOP", None, TestRecord, "seating option (1, 2: seating correction; 2, 3: "
                                                      "coefficient record)"),
    DORVANE_INPUT(COEF01, "COEF01", None, TestRecord, "constant term of the pore-pressure formula of mode code 1"),
    DORVANE_INPUT(COEF1M, "COEF1M", None, TestRecord, "factor of the pore-pressure reading in that formula"),
    DORVANE_INPUT(COEF2M, "COEF2M", None, TestRecord, "factor of the second pressure reading in that formula"),

    // The specimen state before shearing.
    DORVANE_SPECIMEN(S3IKGC, "S3IKGC", KgfPerCm2, "cell pressure of the test"),
    DORVANE_SPECIMEN(BEDSTR, "BEDSTR", Ratio, "bedding strain of the specimen ends"),
    DORVANE_SPECIMEN(PHIPL, "PHIPL", Radian, "the test's angle PHIPL"),
    DORVANE_SPECIMEN(CS3A1, "CS3A1", None, "cell volume calibration at cell pressure, linear term"),
    DORVANE_SPECIMEN(CS3A2, "CS3A2", None, "cell volume calibration, quadratic term"),
    DORVANE_SPECIMEN(CS3A3, "CS3A3", None, "cell volume calibration, cubic term"),
    DORVANE_SPECIMEN(CDT1, "CDT1", None, "time-dependent cell volume change, linear term"),
    DORVANE_SPECIMEN(CDT2, "CDT2", None, "time-dependent cell volume change, quadratic term"),
    DORVANE_SPECIMEN(CRP0, "CRP0", None, "delayed response to a pressure step, constant term"),
    DORVANE_SPECIMEN(CRP1, "CRP1", None, "delayed response, first-order term"),
    DORVANE_SPECIMEN(CRP2, "CRP2", None, "delayed response, second-order term"),
    DORVANE_SPECIMEN(CRP3, "CRP3", None, "delayed response, third-order term"),
    DORVANE_SPECIMEN(CRP4, "CRP4", None, "delayed response, fourth-order term"),
    DORVANE_SPECIMEN(CRP5, "CRP5", None, "delayed response, fifth-order term"),
    DORVANE_SPECIMEN(FPK0, "FPK0", None, "filter-paper mobilisation, constant term"),
    DORVANE_SPECIMEN(FPK1, "FPK1", None, "filter-paper mobilisation, first-order term"),
    DORVANE_SPECIMEN(FPK2, "FPK2", None, "filter-paper mobilisation, second-order term"),
    DORVANE_SPECIMEN(FPK3, "FPK3", None, "filter-paper mobilisation, third-order term"),
    DORVANE_SPECIMEN(FPK4, "FPK4", None, "filter-paper mobilisation, fourth-order term"),
    DORVANE_SPECIMEN(BEDSNP, "BEDSNP", Percent, "bedding strain"),
    DORVANE_SPECIMEN(ASTNIN, "ASTNIN", Percent, "axial strain of consolidation"),
    DORVANE_SPECIMEN(PERBED, "PERBED", Percent, "bedding as a percentage of ASTNIN"),
    DORVANE_SPECIMEN(BEDDING, "BEDDING", Cm, "bedding displacement"),
    of_test("BEDDING", "BEDDING", Unit::Mil, Scope::Specimen, "bedding displacement as the bedding block prints it",
            bedding_mil),
    DORVANE_SPECIMEN(BEDGMM, "BEDGMM", Mm, "bedding displacement"),
    DORVANE_SPECIMEN(AREAINL, "AREAINL", Cm2, "cross-section at set-up"),
    DORVANE_SPECIMEN(AREASOS, "AREASOS", Cm2, "cross-section at the start of shear"),
    DORVANE_SPECIMEN(VOLINL, "VOLINL", Cm3, "volume at set-up"),
    DORVANE_SPECIMEN(MEMC1, "MEMC1", KgfPerCm2, "scale of the membrane shell correction to SIG1"),
    DORVANE_SPECIMEN(MEMC3, "MEMC3", KgfPerCm2, "scale of the membrane shell correction to SIG3"),
    DORVANE_SPECIMEN(COSALF, "COSALF", None, "cosine of the failure-plane inclination"),
    DORVANE_SPECIMEN(SINALF, "SINALF", None, "sine of the failure-plane inclination"),
    DORVANE_SPECIMEN(TANALF, "TANALF", None, "tangent of the failure-plane inclination"),
    DORVANE_SPECIMEN(CLR1, "CLR1", None, "share of SIG1 in the membrane correction along a shear plane"),
    DORVANE_SPECIMEN(CLR3, "CLR3", None, "share of SIG3 in the membrane correction along a shear plane"),
    DORVANE_SPECIMEN(DENSBK, "DENSBK", GramPerCm3, "bulk density"),
    DORVANE_SPECIMEN(SATINL, "SATINL", Ratio, "degree of saturation at set-up"),
    DORVANE_SPECIMEN(VORINL, "VORINL", Ratio, "porosity at set-up"),
    DORVANE_SPECIMEN(TOP, "TOP", Ratio, "final water content, top sample"),
    DORVANE_SPECIMEN(MID, "MID", Ratio, "final water content, middle sample"),
    DORVANE_SPECIMEN(BOT, "BOT", Ratio, "final water content, bottom sample"),
    DORVANE_SPECIMEN(LE, "LE", Ratio, "final water content, fourth sample"),
    DORVANE_SPECIMEN(DWSPEC, "DWSPEC", Gram, "change of specimen mass"),
    DORVANE_SPECIMEN(DWC, "DWC", Percent, "change of water content relative to WCINL"),
    DORVANE_SPECIMEN(DWCSTS, "DWCSTS", Percent, "deviation of WCINL from WCSTD"),
    DORVANE_SPECIMEN(DWCUUT, "DWCUUT", Percent, "DWC of a test that is not consolidated (KCU off)"),
    DORVANE_SPECIMEN(DWCPCU, "DWCPCU", Percent, "DWC of a consolidated test (KCU on)"),
    DORVANE_SPECIMEN(PER3T4, "PER3T4", Percent, "first water quantity taken up, of the dry mass"),
    DORVANE_SPECIMEN(PER3T8, "PER3T8", Percent, "both water quantities taken up, of the dry mass"),
    DORVANE_SPECIMEN(DWCLEW, "DWCLEW", Percent, "deviation of LE from WCFIN."),
    DORVANE_SPECIMEN(DWCMTE, "DWCMTE", Percent, "deviation of MID from the mean of TOP and BOT"),
    DORVANE_SPECIMEN(EXTCLI, "EXTCLI", Mil, "DIAL1 plus the ring deflection of the ram uplift"),
    DORVANE_SPECIMEN(BSTNCL, "BSTNCL", Ratio, "bedding strain on applying the cell pressure"),
    DORVANE_SPECIMEN(RBGTS3, "RBGTS3", None, "BSTNCL per unit of S3IPSI"),
    DORVANE_SPECIMEN(STGMEC, "STGMEC", Mm, "seating displacement from the dials"),
    DORVANE_SPECIMEN(EPSINL, "EPSINL", Ratio, "axial strain of consolidation"),
    DORVANE_SPECIMEN(DV_VINL, "DV/VINL", Ratio, "volumetric strain of consolidation (negative: a decrease)"),
    DORVANE_SPECIMEN(HSOFSH, "HSOFSH", Cm, "height at the start of shear"),
    DORVANE_SPECIMEN(SGSNME, "SGSNME", Ratio, "STGMEC as a strain of HSOFSH"),
    DORVANE_SPECIMEN(VOLSOS, "VOLSOS", Cm3, "volume at the start of shear"),
    DORVANE_SPECIMEN(SEATING, "SEATING", Cm, "seating displacement"),
    of_test("SEATING", "SEATING", Unit::Mil, Scope::Specimen, "seating displacement as the seating block prints it",
            seating_mil),
    DORVANE_SPECIMEN(STGSTN, "STGSTN", Percent, "SEATING as a strain of HSOFSH"),
    DORVANE_SPECIMEN(SEATMM, "SEATMM", Mm, "seating displacement"),
    DORVANE_SPECIMEN(PSGMTT, "PSGMTT", Percent, "STGMEC as a percentage of SEATMM + STGMEC"),
    DORVANE_SPECIMEN(VOIDRI, "VOIDRI", None, "void ratio at set-up"),
    DORVANE_SPECIMEN(VOIDRF, "VOIDRF", None, "void ratio at the end of consolidation"),
    DORVANE_SPECIMEN(DVOIDR, "DVOIDR", Percent, "change of void ratio relative to VOIDRI"),
    DORVANE_SPECIMEN(PORFIN, "PORFIN", Ratio, "porosity at the end of consolidation"),
    DORVANE_SPECIMEN(DPOROS, "DPOROS", Percent, "change of porosity relative to VORINL"),
    DORVANE_SPECIMEN(CAVITY, "CAVITY", Percent, "WSPINL less MASS, of the mass of the set-up volume"),
    of_test("NREAD80", "NREAD80", Unit::None, Scope::Specimen, "80 % of the number of readings", nread80),

    // Single results of the test.
    DORVANE_RESULT(TCFAIL, Hour, "time to failure"),
    DORVANE_RESULT(DEGCON, Percent, "degree of consolidation"),
    DORVANE_RESULT(PPSOSH, KgfPerCm2, "pore pressure at the start of shear"),
    DORVANE_RESULT(BEDPER, Percent, "bedding strain, of AXSTRN at failure"),
    DORVANE_RESULT(STGPER, Percent, "seating strain, of AXSTRN at failure"),
    DORVANE_RESULT(DVDH, None, "dilatancy rate at failure"),
    DORVANE_RESULT(DVDU, None, "dilatancy rate at the end of the test"),
    DORVANE_RESULT(PSAT, KgfPerCm2, "pressure for saturation"),
    DORVANE_RESULT(PPRAT, None, "pore-pressure ratio PPMAX / PSAT"),
    of_test("DELTAS_END", "DELTAS", Unit::Percent, Scope::Result, "DELTAS of the last reading, as the KF line prints it",
            deltas_at_end),
    DORVANE_RESULT(SEATCOR, Division, "seating correction of the strain dial"),
    DORVANE_COUNT(IGMAX, Result, "reading of the steepest gradient of the seating scan"),
    of_test("GRDPRS_MAX", "GRDPRS", Unit::None, Scope::Result, "the steepest gradient of the seating scan",
            max_gradient),
    DORVANE_COUNT(KPLANE, Result, "readings reduced on a shear plane"),
    DORVANE_RESULT(THOURS, Hour, "elapsed time at the last reading"),
    DORVANE_RESULT(VLEAK, Cm3, "cumulative leakage"),

    // Per reading, in the order of readings.csv: the clock fields (made
    // non-decreasing), the readings table, TABLE 2, the stress path table,
    // then the parts of the corrections and the values behind them.
    DORVANE_READING(DAY, "DAY", Day, "clock field: elapsed days"),
    DORVANE_READING(HOUR, "HOUR", Hour, "clock field: hours"),
    DORVANE_READING(MINUTE, "MINUTE", Minute, "clock field: minutes"),
    DORVANE_READING(APP_SIG3, "APP.SIG3", Psi,
                    "applied cell pressure as read: psi in the short and extended layouts; in the standard "
                    "layout the reading of the cell pressure gauge, which CPSLOP x reading + CPCONS turns into "
                    "kgf/cm2 (SIG3UC)"),
    DORVANE_READING(DURATION, "DURATION", Minute, "time since the first reading"),
    DORVANE_READING(VOLCH, "VOLCH", Cm3, "gauge volume change since the first reading"),
    DORVANE_READING(PP, "P.P.", KgfPerCm2, "pore pressure"),
    DORVANE_READING(PARA2, "PARA2", None, "pore-pressure device code"),
    at_reading_value("S_DIAL", "S.DIAL", Unit::Mil, "corrected deformation as the readings table prints it",
                     s_dial_mil),
    DORVANE_READING(PR_DIA, "PR.DIA", Division, "proving-ring dial"),
    DORVANE_READING(PARA3, "PARA3", None, "shear-plane indicator"),
    DORVANE_READING(AXSTRN, "AXSTRN", Percent, "axial strain"),
    DORVANE_READING(VOLSTRN, "VOLSTRN", Percent, "volumetric strain"),
    DORVANE_READING(EFF_NS, "EFF.NS", KgfPerCm2, "effective (S1+S3)/2"),
    DORVANE_READING(HALF_DEVS, ".5(DEVS)", KgfPerCm2, "half the deviator stress, (S1-S3)/2"),
    DORVANE_READING(TOT_ST, "TOT.ST", KgfPerCm2, "total (S1+S3)/2"),
    DORVANE_READING(COR_AR, "COR.AR.", Cm2, "corrected area"),
    DORVANE_READING(ERRAC, "ERRAC", Percent, "error of the simple area formula on the plane"),
    DORVANE_READING(S1_S3, "S1/S3", None, "ratio of the effective principal stresses"),
    DORVANE_READING(SIG1UC, "SIG1UC", KgfPerCm2, "major principal stress, uncorrected"),
    DORVANE_READING(CMSIG1, "CMSIG1", KgfPerCm2, "membrane correction of SIG1"),
    DORVANE_READING(SIG1C, "SIG1C", KgfPerCm2, "major principal stress, corrected"),
    DORVANE_READING(ERSIG1, "ERSIG1", Percent, "change of SIG1C against reading 1"),
    DORVANE_READING(SIG3UC, "SIG3UC", KgfPerCm2, "cell pressure of the reading"),
    DORVANE_READING(CMSIG3, "CMSIG3", KgfPerCm2, "membrane correction of SIG3"),
    DORVANE_READING(SIG3C, "SIG3C", KgfPerCm2, "minor principal stress, corrected"),
    DORVANE_READING(CMDEDS, "CMDEDS", KgfPerCm2, "membrane correction of the deviator, whole specimen"),
    DORVANE_READING(CMDELR, "CMDELR", KgfPerCm2, "membrane correction along the shear plane"),
    DORVANE_READING(ERMCBH, "ERMCBH", Percent, "deviation of the comparison correction BHMEM"),
    DORVANE_READING(SIG1EF, "SIG1EF", KgfPerCm2, "major principal stress, effective"),
    DORVANE_READING(SIG3EF, "SIG3EF", KgfPerCm2, "minor principal stress, effective"),
    DORVANE_READING(CUMFPR, "CUMFPR", Gram, "0.965 x VLEAK"),
    DORVANE_READING(CFSIG1, "CFSIG1", KgfPerCm2, "side-drain correction of SIG1"),
    DORVANE_READING(PERCMB, "PERCMB", Percent, "membrane correction, of the deviator stress"),
    DORVANE_READING(PERCSD, "PERCSD", Percent, "side-drain correction, of the deviator stress"),
    DORVANE_READING(DILRAT, "DILRAT", None, "dilatancy rate"),
    DORVANE_READING(SKPA, "SKPA", KPa, "total (S1+S3)/2"),
    DORVANE_READING(PPKPA, "PPKPA", KPa, "pore pressure"),
    DORVANE_READING(SEFKPA, "SEFKPA", KPa, "effective (S1+S3)/2"),
    DORVANE_READING(TKPA, "TKPA", KPa, "(S1-S3)/2"),
    at_reading_value("PLANE", "PLANE", Unit::None, "1: reduced on the shear plane, 0: as a whole specimen", on_plane),
    DORVANE_READING(CMS1DS, "CMS1DS", KgfPerCm2, "membrane correction of SIG1, whole specimen"),
    DORVANE_READING(CMS1LR, "CMS1LR", KgfPerCm2, "membrane correction of SIG1 along the plane"),
    DORVANE_READING(CMS3DS, "CMS3DS", KgfPerCm2, "membrane correction of SIG3, whole specimen"),
    DORVANE_READING(CMS3LR, "CMS3LR", KgfPerCm2, "membrane correction of SIG3 along the plane"),
    DORVANE_READING(CFS1DS, "CFS1DS", KgfPerCm2, "side-drain correction, whole specimen"),
    DORVANE_READING(CFS1LR, "CFS1LR", KgfPerCm2, "side-drain correction along the plane"),
    DORVANE_READING(DELTAS, "DELTAS", Percent, "relative displacement along the plane"),
    DORVANE_READING(S_DIAL, "S.DIAL", Cm, "strain dial as read; corrected deformation after reduction"),
    DORVANE_READING(RAMTRV, "RAMTRV", Cm, "ram travel"),
    DORVANE_READING(VOL1, "VOL1", Cm3, "volume gauge 1"),
    DORVANE_READING(VOL2, "VOL2", Cm3, "volume gauge 2"),
    DORVANE_READING(VOLSEL, "VOLSEL", None, "volume gauge selector (2 or more: gauge 2)"),
    DORVANE_READING(PPSEL, "PPSEL", None, "mode code 1: coefficient formula switch"),
    DORVANE_READING(PPAUX, "PPAUX", None, "mode code 1: second pressure reading"),
    DORVANE_READING(GRDPRS, "GRDPRS", None, "ring dial per strain dial since the reading before"),
    DORVANE_READING(TMIN, "TMIN", Minute, "clock time"),
    DORVANE_READING(DTMIN, "DTMIN", Minute, "time since the reading before"),
    DORVANE_READING(EPSAX, "EPSAX", Ratio, "axial strain since the start of shear"),
    DORVANE_READING(EPSVOL, "EPSVOL", Ratio, "volumetric strain since the start of shear"),

    // The strength envelopes, per result set (1: effective state at
    // failure; 2: ultimate state under report option 9, else total state
    // at failure).
    DORVANE_ENVELOPE("SIG", SIGALL, "SIGALL", KPa, "(S1+S3)/2 of a test: SEFKPA at failure; result set 2 SEFKPA "
                                                   "at the ultimate reading or SKPA at failure"),
    DORVANE_ENVELOPE("TAU", TAUALL, "TAUALL", KPa, "(S1-S3)/2 of a test: TKPA at failure or at the ultimate reading"),
    DORVANE_ENVELOPE("COFZRC", COFZRC, "COFZRC", None, "correlation of the fit through the origin"),
    DORVANE_ENVELOPE("PHIZRC", PHIZRC, "PHIZRC", Degree, "friction angle of the fit through the origin"),
    DORVANE_ENVELOPE("COFCOR", COFLIN, "COFCOR", None, "correlation of the ordinary fit"),
    DORVANE_ENVELOPE("COHESN", COHESN, "COHESN", KPa, "cohesion of the ordinary fit"),
    DORVANE_ENVELOPE("PHILRG", PHILRG, "PHILRG", Degree, "friction angle of the ordinary fit"),
    DORVANE_ENVELOPE("COFCOR_POWER", COFCOR, "COFCOR", None, "correlation of the power curve (of the logarithms)"),
    DORVANE_ENVELOPE("ACONST", ACONST, "ACONST", None, "coefficient of the power curve"),
    DORVANE_ENVELOPE("BEXPNT", BEXPNT, "BEXPNT", None, "exponent of the power curve"),
    DORVANE_ENVELOPE("SIGTOP", SIGTOP, "SIGTOP", KPa, "SIG that scales the strength table"),
    DORVANE_ENVELOPE("SIGFOL", SIGFOL, "SIGFOL", KPa, "SIG of a row of the strength table"),
    DORVANE_ENVELOPE("TAUFOL", TAUFOL, "TAUFOL", KPa, "TAU of the power curve at that SIG"),

    // The deliverables. Per reading in SI, in the order of readings_si.csv
    // (summary.csv takes them at the criterion's reading, without s_kPa and
    // with time_h as time_to_failure_h).
    DORVANE_SI_READING(axial_strain_pct, "AXSTRN", Percent, "axial strain since the start of shear",
                       at_reading<&Readings::AXSTRN>),
    DORVANE_SI_READING(volumetric_strain_pct, "VOLSTRN", Percent,
                       "volumetric strain since the start of shear (positive: the volume grew)",
                       at_reading<&Readings::VOLSTRN>),
    DORVANE_SI_READING(cell_pressure_kPa, "SIG3UC", KgfPerCm2, "cell pressure", at_reading<&Readings::SIG3UC>),
    DORVANE_SI_READING(sigma3_kPa, "SIG3C", KgfPerCm2, "minor principal stress, total, corrected",
                       at_reading<&Readings::SIG3C>),
    DORVANE_SI_READING(sigma1_kPa, "SIG1C", KgfPerCm2, "major principal stress, total, corrected",
                       at_reading<&Readings::SIG1C>),
    DORVANE_SI_READING(deviator_stress_kPa, "SIG1C - SIG3C", KgfPerCm2, "deviator stress, corrected",
                       deviator_stress),
    DORVANE_SI_READING(pore_pressure_kPa, "P.P.", KgfPerCm2, "pore-water pressure", at_reading<&Readings::PP>),
    DORVANE_SI_READING(excess_pore_pressure_kPa, "P.P. - P.P.(1)", KgfPerCm2,
                       "change of pore-water pressure since the first reading", excess_pore_pressure_at),
    DORVANE_SI_READING(sigma1_eff_kPa, "SIG1EF", KgfPerCm2, "major principal stress, effective",
                       at_reading<&Readings::SIG1EF>),
    DORVANE_SI_READING(sigma3_eff_kPa, "SIG3EF", KgfPerCm2, "minor principal stress, effective",
                       at_reading<&Readings::SIG3EF>),
    DORVANE_SI_READING(stress_ratio, "S1/S3", None, "principal stress ratio, effective: sigma1' / sigma3'",
                       at_reading<&Readings::S1_S3>),
    DORVANE_SI_READING(s_kPa, "SKPA", KPa, "s = (sigma1 + sigma3) / 2, total", at_reading<&Readings::SKPA>),
    DORVANE_SI_READING(s_eff_kPa, "SEFKPA", KPa, "s' = (sigma1' + sigma3') / 2", at_reading<&Readings::SEFKPA>),
    DORVANE_SI_READING(t_kPa, "TKPA", KPa, "t = (sigma1 - sigma3) / 2", at_reading<&Readings::TKPA>),
    DORVANE_SI_READING(p_eff_kPa, "(SIG1EF + 2 SIG3EF) / 3", KgfPerCm2, "p' = (sigma1' + 2 sigma3') / 3",
                       mean_effective_stress),
    DORVANE_SI_READING(q_kPa, "SIG1C - SIG3C", KgfPerCm2, "q = sigma1 - sigma3, the deviator stress",
                       deviator_stress),
    DORVANE_SI_READING(skempton_A, "A", None,
                       "Skempton's A: excess pore pressure / (deviator stress - that at the first reading), "
                       "from the stored kgf/cm2 values; empty where the deviator is as at the first reading",
                       pore_pressure_coefficient),
    DORVANE_SI_READING(membrane_correction_kPa, "CMSIG1", KgfPerCm2, "membrane correction of sigma1",
                       at_reading<&Readings::CMSIG1>),
    DORVANE_SI_READING(drain_correction_kPa, "CFSIG1", KgfPerCm2, "side-drain correction of sigma1",
                       at_reading<&Readings::CFSIG1>),
    DORVANE_SI_READING(time_h, "DURATION / 60", Hour, "time since the first reading", elapsed_hours),

    // Per specimen in SI (summary.csv).
    DORVANE_SI_SPECIMEN(diameter_mm, "D", Cm, "specimen diameter", input_value<&InputFields::D>),
    DORVANE_SI_SPECIMEN(height_mm, "H", Cm, "specimen height", input_value<&InputFields::H>),
    DORVANE_SI_SPECIMEN(water_content_initial_pct, "WCINL", Ratio, "water content at set-up",
                        input_value<&InputFields::WCINL>),
    DORVANE_SI_SPECIMEN(water_content_final_pct, "WCFIN.", Ratio, "final water content",
                        input_value<&InputFields::WCFIN>),
    DORVANE_SI_SPECIMEN(bulk_density_Mg_m3, "DENSBK", GramPerCm3, "bulk density", specimen_value<&Specimen::DENSBK>),
    DORVANE_SI_SPECIMEN(dry_density_Mg_m3, "DENSBK / (1 + WCINL)", GramPerCm3, "dry density", dry_density),
    DORVANE_SI_SPECIMEN(saturation_initial_pct, "SATINL", Ratio, "degree of saturation at set-up",
                        specimen_value<&Specimen::SATINL>),
    DORVANE_SI_SPECIMEN(void_ratio_initial, "VOIDRI", None, "void ratio at set-up", specimen_value<&Specimen::VOIDRI>),
    DORVANE_SI_SPECIMEN(void_ratio_consolidated, "VOIDRF", None, "void ratio at the end of consolidation",
                        specimen_value<&Specimen::VOIDRF>),
    DORVANE_SI_SPECIMEN(strain_rate_pct_per_h, "STNRAT x 60 x 100 / (HSOFSH x 10)", PercentPerHour,
                        "rate of axial strain during shear, of the height at the start of shear; empty in the short "
                        "layout, which carries no rate", strain_rate),

    // The other columns of summary.csv: one row per test and criterion.
    DORVANE_COLUMN("test", None, Summary, "test number in the run (1, 2, ...)"),
    DORVANE_COLUMN("test_number", None, Summary, "TESTNO, the test number as entered; empty in the short layout"),
    DORVANE_COLUMN("criterion", None, Summary,
                   "failure criterion: max_deviator (the report's failure reading IFAIL, largest (S1-S3)/2) or "
                   "max_stress_ratio (first reading of the largest finite S1/S3 with SIG3EF above 0)"),
    DORVANE_COLUMN("reading", None, Summary, "the criterion's reading; empty (and the values at it) when none"),
    DORVANE_COLUMN("time_to_failure", Hour, Summary, "time_h at the criterion's reading"),
    DORVANE_COLUMN("test_type", None, Summary,
                   "UU, CU or CD: CU when KCU is on; otherwise CD when the volumetric strain moves, UU when it "
                   "does not (README); --test-type sets it for the run"),

    // fits.csv: one row per criterion, result set and fit.
    DORVANE_COLUMN("criterion", None, Fits, "max_deviator or max_stress_ratio: the points fitted"),
    DORVANE_COLUMN("result_set", None, Fits,
                   "1: effective stresses at failure; 2: total stresses at failure, or under report option 9 "
                   "effective stresses at the ultimate reading; empty for the undrained strength"),
    DORVANE_COLUMN("stresses", None, Fits, "effective or total"),
    DORVANE_COLUMN("state", None, Fits, "failure or ultimate"),
    DORVANE_COLUMN("fit", None, Fits,
                   "through_origin, ordinary_linear, power_curve (as the regression option selects), or "
                   "undrained (UU tests: c_u, phi 0)"),
    DORVANE_COLUMN("tests", None, Fits, "number of points fitted"),
    DORVANE_COLUMN("c", KPa, Fits,
                   "cohesion intercept c' (c for total stresses; 0 through the origin); undrained: c_u, the mean of "
                   "the UU tests' t"),
    DORVANE_COLUMN("phi", Degree, Fits, "friction angle phi' (phi for total stresses; 0 for undrained)"),
    DORVANE_COLUMN("R", None, Fits, "correlation coefficient of the fit (of the logarithms for the power curve)"),
    DORVANE_COLUMN("power_A", None, Fits, "power curve t = A s^b: A"),
    DORVANE_COLUMN("power_b", None, Fits, "power curve t = A s^b: b"),

    // failure_points.csv: the points the fits of fits.csv use.
    DORVANE_COLUMN("criterion", None, FailurePoints, "max_deviator or max_stress_ratio"),
    DORVANE_COLUMN("result_set", None, FailurePoints, "1 or 2, as in fits.csv"),
    DORVANE_COLUMN("stresses", None, FailurePoints, "effective or total"),
    DORVANE_COLUMN("state", None, FailurePoints, "failure or ultimate"),
    DORVANE_COLUMN("test", None, FailurePoints, "test number in the run"),
    DORVANE_COLUMN("reading", None, FailurePoints, "reading of the point (empty past the 40th test)"),
    DORVANE_COLUMN("s", KPa, FailurePoints, "s' (s for total stresses) = (sigma1 + sigma3) / 2"),
    DORVANE_COLUMN("t", KPa, FailurePoints, "t = (sigma1 - sigma3) / 2"),

    // strength_table.csv: the power curve of result set 1 at five values of s'.
    DORVANE_COLUMN("criterion", None, StrengthTable, "max_deviator or max_stress_ratio"),
    DORVANE_COLUMN("row", None, StrengthTable, "1 to 5"),
    DORVANE_COLUMN("s", KPa, StrengthTable, "s', fifths of SIGTOP"),
    DORVANE_COLUMN("t", KPa, StrengthTable, "t of the power curve at s'"),
};

#undef DORVANE_INPUT
#undef DORVANE_INPUT_CHECKED
#undef DORVANE_RUN
#undef DORVANE_SPECIMEN
#undef DORVANE_RESULT
#undef DORVANE_COUNT
#undef DORVANE_READING
#undef DORVANE_ENVELOPE
#undef DORVANE_SI_READING
#undef DORVANE_SI_SPECIMEN
#undef DORVANE_COLUMN

const UnitInfo kUnits[] = {
    /* None */ {"", "-", "", "", 1.0f},
    /* Ratio */ {"", "ratio", "%", "_pct", 100.0f},
    /* Percent */ {"_pct", "%", "%", "_pct", 1.0f},
    /* KgfPerCm2 */ {"_kgf_cm2", "kgf/cm2", "kPa", "_kPa", kKpaPerKgfCm2},
    /* KPa */ {"_kPa", "kPa", "kPa", "_kPa", 1.0f},
    /* Psi */ {"_psi", "psi", "", "", 1.0f},
    /* Cm */ {"_cm", "cm", "mm", "_mm", 10.0f},
    /* Mm */ {"_mm", "mm", "mm", "_mm", 1.0f},
    /* Mil */ {"_mil", "0.001 in", "", "", 1.0f},
    /* Cm2 */ {"_cm2", "cm2", "", "", 1.0f},
    /* Cm3 */ {"_cm3", "cm3", "", "", 1.0f},
    /* Gram */ {"_g", "g", "", "", 1.0f},
    /* GramPerCm3 */ {"_g_cm3", "g/cm3", "Mg/m3", "_Mg_m3", 1.0f},
    /* Kgf */ {"_kgf", "kgf", "", "", 1.0f},
    /* KgfPerDivision */ {"_kgf_div", "kgf per division", "", "", 1.0f},
    /* KgfPerCm */ {"_kgf_cm", "kgf/cm", "", "", 1.0f},
    /* Degree */ {"_deg", "degrees", "", "", 1.0f},
    /* Radian */ {"_rad", "radians", "", "", 1.0f},
    /* Day */ {"_d", "days", "", "", 1.0f},
    /* Hour */ {"_h", "hours", "h", "_h", 1.0f},
    /* Minute */ {"_min", "minutes", "", "", 1.0f},
    /* Division */ {"_div", "dial divisions", "", "", 1.0f},
    /* MmPerMinute */ {"_mm_min", "mm/min", "", "", 1.0f},
    /* LeakFactor */ {"_cm3_min_kgf_cm2", "cm3/min per kgf/cm2", "", "", 1.0f},
    /* PercentPerHour */ {"_pct_per_h", "%/h", "%/h", "_pct_per_h", 1.0f},
};
static_assert(std::size(kUnits) == static_cast<size_t>(Unit::PercentPerHour) + 1);

template <typename Member>
const Quantity* find(Member Quantity::*where, Member m) {
    for (const Quantity& q : kQuantities)
        if (q.*where == m) return &q;
    return nullptr;
}

}  // namespace

std::string_view layout_name(const Run& run) {
    if (extended_layout(run)) return "extended";
    if (short_layout(run)) return "short";
    return "standard";
}

const UnitInfo& unit_info(Unit unit) { return kUnits[static_cast<size_t>(unit)]; }

std::string Quantity::column() const {
    if (si_reading || si_specimen) return std::string(code);
    return std::string(code) + std::string(unit_info(unit).suffix);
}

std::span<const Quantity> quantities() { return kQuantities; }

const Quantity* quantity_of(Real InputFields::*field) { return find(&Quantity::field, field); }
const Quantity* quantity_of(ReadingArray Readings::*reading) { return find(&Quantity::reading, reading); }
const Quantity* quantity_of(std::array<Real, 3> Envelope::*per_set) { return find(&Quantity::per_set, per_set); }
const Quantity* quantity_of(AllTestsTable Envelope::*all_tests) { return find(&Quantity::all_tests, all_tests); }
const Quantity* quantity_of(std::array<Real, 13> Envelope::*strength) { return find(&Quantity::strength, strength); }
const Quantity* quantity_of(Real Envelope::*value) { return find(&Quantity::envelope_value, value); }
const Quantity* quantity_of(Real ReadingSi::*member) { return find(&Quantity::si_reading, member); }
const Quantity* quantity_of(Real SpecimenSi::*member) { return find(&Quantity::si_specimen, member); }

std::vector<const Quantity*> quantities_of(Scope scope) {
    std::vector<const Quantity*> out;
    for (const Quantity& q : kQuantities)
        if (q.scope == scope) out.push_back(&q);
    return out;
}

const Quantity* input_field_at(const InputFields& f, const Real* p) {
    // InputFields holds nothing but Reals: a field is known by its index,
    // and the quantities are laid out by index once.
    constexpr size_t kFields = sizeof(InputFields) / sizeof(Real);
    static_assert(sizeof(InputFields) % sizeof(Real) == 0);
    static const std::array<const Quantity*, kFields> by_index = [] {
        static const InputFields model{};
        std::array<const Quantity*, kFields> index{};
        const auto start = reinterpret_cast<std::uintptr_t>(&model);
        for (const Quantity& q : kQuantities)
            if (q.field) index[(reinterpret_cast<std::uintptr_t>(&(model.*q.field)) - start) / sizeof(Real)] = &q;
        return index;
    }();
    const auto start = reinterpret_cast<std::uintptr_t>(&f);
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    if (at < start || at >= start + sizeof(InputFields) || (at - start) % sizeof(Real) != 0) return nullptr;
    return by_index[(at - start) / sizeof(Real)];
}

std::string_view label_of(Real InputFields::*field) {
    const Quantity* q = quantity_of(field);
    return q ? q->label : "?";
}

std::string_view label_of(ReadingArray Readings::*reading) {
    const Quantity* q = quantity_of(reading);
    return q ? q->label : "?";
}

Real in_si(const Quantity& q, Real value) { return unit_info(q.unit).si_factor * value; }

ReadingSi reading_si(const TestView& t, int i) {
    // Each column's factor looked up once: this runs for every reading.
    struct SiColumn {
        const Quantity* q;
        float si_factor;
    };
    static const std::vector<SiColumn> si = [] {
        std::vector<SiColumn> columns;
        for (const Quantity* q : quantities_of(Scope::SiReading)) columns.push_back({q, unit_info(q->unit).si_factor});
        return columns;
    }();
    ReadingSi out;
    if (i < 1 || i > reading_rows(t.sp.NREAD)) {
        for (const SiColumn& c : si) out.*c.q->si_reading = Real(std::numeric_limits<float>::quiet_NaN());
        return out;
    }
    for (const SiColumn& c : si) {
        const Real value = c.q->at_reading(t, i).f;
        out.*c.q->si_reading = c.si_factor * value;  // as in_si
    }
    return out;
}

SpecimenSi specimen_si(const TestView& t) {
    static const std::vector<const Quantity*> si = quantities_of(Scope::SiSpecimen);
    SpecimenSi out;
    for (const Quantity* q : si) out.*q->si_specimen = in_si(*q, q->of_test(t).f);
    return out;
}

}  // namespace dorvane
