#include "report/reading_tables.h"

#include "records/layout.h"
#include "records/units.h"
#include "report/layouts.h"

namespace dorvane {

void write_reading_tables(const Run&, const Specimen& sp, const Readings& r, OutputUnit& rep) {
    const int n = readings_held(sp.NREAD);

    rep.write("(' APP.SIG3 DURATION VOLCH    P.P.   PARA2  S.DIAL PR.DIA  PARA3 AXSTRN  VOLSTRN  EFF.NS .5(DEVS) TOT.ST  COR.AR. ERRAC  S1/S3', /, ' (LB/IN2)  (MIN)   (CC)   (KG/CM2) (NUM)  .001IN .0001IN (NUM) (%)', 6X, '(%)', 4X, 'KG/CM2  KG/CM2  KG/CM2   (CM2)   (%)   RATIO', /, 1X, 123('-'))");
    // The rows' layouts looked up once: a table has a row per reading.
    static const Layout& readings_row = layout_of(layouts::kReadingsTableRow);
    static const Layout& table2_row = layout_of(layouts::kTable2Row);
    for (int i = 1; i <= n; ++i) {
        // The corrected deformation in thousandths of an inch.
        const double s_dial = r.S_DIAL[i] / kCmPerDialDivision;
        const float row[] = {r.APP_SIG3[i].v, r.DURATION[i].v, r.VOLCH[i].v, r.PP[i].v, r.PARA2[i].v,
                             static_cast<float>(s_dial), r.PR_DIA[i].v, r.PARA3[i].v, r.AXSTRN[i].v,
                             r.VOLSTRN[i].v, r.EFF_NS[i].v, r.HALF_DEVS[i].v, r.TOT_ST[i].v, r.COR_AR[i].v,
                             r.ERRAC[i].v, r.S1_S3[i].v};
        rep.write_reals(readings_row, row);
    }

    rep.write("(55X, 'TABLE 2', /, ' AXSTRN  SIG1UC  CMSIG1  SIG1C  ERSIG1  SIG3UC   CMSIG3  SIG3C  CMDEDS  CMDELR  ERMCBH  SIG1EF  SIG3EF CUMFPR', ' CFSIG1 PERCMB PERCSD', /, 2X, '(%)    KG/CM2  K/CM2   K/CM2   (%)KG/CM2   KG/CM2  KG/CM2  KG/CM2  KG/CM2   (%)   KG/CM2  KG/CM2   (G)  KG/CM2   (%)    (%)', /, 1X, 130('-'))");
    for (int i = 1; i <= n; ++i) {
        const float row[] = {r.AXSTRN[i].v, r.SIG1UC[i].v, r.CMSIG1[i].v, r.SIG1C[i].v, r.ERSIG1[i].v,
                             r.SIG3UC[i].v, r.CMSIG3[i].v, r.SIG3C[i].v, r.CMDEDS[i].v, r.CMDELR[i].v,
                             r.ERMCBH[i].v, r.SIG1EF[i].v, r.SIG3EF[i].v, r.CUMFPR[i].v, r.CFSIG1[i].v,
                             r.PERCMB[i].v, r.PERCSD[i].v};
        rep.write_reals(table2_row, row);
    }
}

}  // namespace dorvane
