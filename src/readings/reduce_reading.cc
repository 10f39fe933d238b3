#include "readings/reduce_reading.h"

#include <cmath>

#include "readings/failure_state.h"
#include "readings/filter_paper.h"
#include "readings/shear_plane.h"
#include "readings/stresses.h"
#include "records/units.h"
#include "specimen/layout_kind.h"
#include "specimen/membrane.h"

namespace dorvane {

namespace {

// Clock and gauge volume of reading i; returns the fall of applied cell
// pressure since the reading before (0 at reading 1).
Real time_and_gauge_volume(Readings& r, int i) {
    r.TMIN[i] = ((r.DAY[i] * 24.0f) + r.HOUR[i]) * 60.0f + r.MINUTE[i];
    if (i == 1) {
        r.DTMIN[i] = 0.0f;
        r.DURATION[i] = 0.0f;
        r.VOLCH[i] = 0.0f;
        return 0.0f;
    }
    r.DTMIN[i] = r.TMIN[i] - r.TMIN[i - 1];
    r.DURATION[i] = r.DURATION[i - 1] + r.DTMIN[i];
    if (r.VOLSEL[i] >= 2.0f) {
        r.VOLCH[i] = (r.VOLCH[i - 1] + r.VOL2[i]) - r.VOL2[i - 1];
    } else {
        r.VOLCH[i] = (r.VOLCH[i - 1] + r.VOL1[i]) - r.VOL1[i - 1];
    }
    return r.APP_SIG3[i - 1] - r.APP_SIG3[i];
}

// Cell-fluid volume corrections of the extended layout: time-dependent (vt)
// at its second reading, the delayed response to a pressure step (vp) from
// the third on.
struct CellFluid {
    Real vt = 0.0f;
    Real vp = 0.0f;
};

CellFluid cell_fluid_corrections(const Specimen& sp, Readings& r, int i, Real da) {
    CellFluid c;
    r.NRDVT = r.NRDVT + 1.0f;
    r.NRDVP = r.NRDVP + 1.0f;
    if (r.NRDVT == 2.0f) {
        c.vt = ((r.DTMIN[i] * r.DTMIN[i]) * sp.CDT2) + (sp.CDT1 * r.DTMIN[i]);
    }
    if (r.NRDVP >= 3.0f && !(r.DTMIN[i] >= 1400.0f)) {
        const Real x = r.DTMIN[i] - 10.0f;
        const double xd = x;
        const Real q = sp.CRP0 + sp.CRP1 * xd + sp.CRP2 * (xd * xd) + sp.CRP3 * (xd * xd * xd) +
                       sp.CRP4 * (xd * xd * xd * xd) + sp.CRP5 * (xd * xd * xd * xd * xd);
        c.vp = (0.747f - q) * (da / 17.5f);
    }
    return c;
}

// Leakage and the dial correction for changes of cell pressure, then the
// axial deformation and ram travel in cm.
void deformation(const Run& run, const Specimen& sp, Readings& r, int i, Real da) {
    const InputFields& in = run.in;
    const Real sl = extended_layout(run) ? Real(r.APP_SIG3[i] * kKgfCm2PerPsi + 0.022f) : sp.S3IKGC;
    r.VLEAK = ((sl * in.SLFPR) * r.DTMIN[i]) + r.VLEAK;
    r.DIALCR = (da * 0.0369f) + r.DIALCR;

    const Real c = in.DIALSC != 0.0f ? in.DIALSC : Real(kCmPerDialDivision);
    r.S_DIAL[i] = (r.DIALCR + r.S_DIAL[i]) * c;
    r.RAMTRV[i] = r.RAMTRV[i] * c;
}

// Cell pressure of the reading, kgf/cm2.
Real cell_pressure(const Run& run, const Specimen& sp, const Readings& r, int i) {
    if (short_layout(run)) return sp.S3IKGC;
    if (extended_layout(run)) return r.APP_SIG3[i] * kKgfCm2PerPsi + 0.037f;
    return run.in.CPSLOP * r.APP_SIG3[i] + run.in.CPCONS;
}

// Specimen volume change by the volume option: 1 none, 2 the gauge volume,
// any other value the cell fluid's balance with leakage and ram travel.
Real volume_change(const Run& run, const Specimen& sp, const Readings& r, int i, const CellFluid& fluid) {
    const InputFields& in = run.in;
    if (in.VOLOPT == 1.0f) return 0.0f;
    if (in.VOLOPT == 2.0f) return r.VOLCH[i];
    const Real vr = run.ARAM * r.RAMTRV[i];
    Real vc = 0.0f;
    if (extended_layout(run)) {
        const double s = r.SIG3UC[i];
        const Real vs = ((s * s) * s) * sp.CS3A3 + ((s * s) * sp.CS3A2 + sp.CS3A1 * s);
        vc = (fluid.vt + vs) + fluid.vp;
    }
    return ((vc - r.VOLCH[i]) - vr) + r.VLEAK;
}

// Pore-water pressure of reading i in kgf/cm2, replacing the value read.
void convert_pore_pressure(const Run& run, Readings& r, int i) {
    const InputFields& in = run.in;
    Real& pp = r.PP[i];
    if (in.MODE == 1.0f) {
        if (r.PPSEL[i] > 0.0) {
            pp = ((in.COEF1M * pp) + in.COEF01) - (in.COEF2M * r.PPAUX[i]);
        } else {
            pp = in.PWSLOP * pp + in.PWCONS;
        }
        return;
    }
    if (in.PPFLAG == 1.0f) return;  // read in kgf/cm2 already
    const Real code = r.PARA2[i];
    if (code < 2.0f) {
        pp = ((in.ZEROM - pp) * 0.0252f) - 0.01f;
    } else if (code == 2.0f) {
        pp = (((in.ZEROM + in.DMANR) - pp) * 0.0252f) - 0.01f;
    } else if (code > 2.0f && code <= 3.0f) {
        pp = ((pp - in.ZEROLF) * 0.06715f) - 0.01f;
    } else if (code > 3.0f) {
        pp = ((pp - 1.0f) * kKgfCm2PerPsi) + 0.04f;
    }
}

// Axial load, kgf: the ram uplift of the cell pressure is removed under
// PSETPR 0, and under PSETPR 1 while the uplift is below the ram weight.
Real axial_load(Run& run, const Specimen& sp, const Readings& r, int i) {
    const InputFields& in = run.in;
    run.RAMWT = (in.TOPCAP + in.RAMWGT) + in.THIRDW;
    const Real fu = short_layout(run) ? Real(run.ARAM * sp.S3IKGC) : Real(0.0f);
    if (in.PSETPR == 0.0f || (in.PSETPR == 1.0f && fu < in.RAMWGT)) {
        return (in.MASS / 2000.0f) +
               (((in.PR_RG_CONS * r.PR_DIA[i]) + run.RAMWT) - (run.ARAM * r.SIG3UC[i]));
    }
    return (in.MASS / 2000.0f) + (((in.PR_RG_CONS * r.PR_DIA[i]) + run.RAMWT) - in.RAMWGT);
}

// Area, membrane and side-drain corrections and the stresses of a reading
// without a shear plane. dv is the specimen volume change, em the lower
// bound of the axial strain, p the axial load.
void reduce_without_plane(const Run& run, const Specimen& sp, Readings& r, int i, Real p, Real dv, Real em) {
    const InputFields& in = run.in;

    // Axial strain from the initial height, consolidation included.
    Real e0 = ((r.S_DIAL[i] - sp.SEATING) / in.H) + sp.EPSINL;
    if (e0 < em + sp.EPSINL) e0 = em + sp.EPSINL;
    const Real eb = sp.BEDSTR + e0;
    const Real k = (1.0f - e0) / (1.0f - eb);
    const Real ev = (dv / sp.VOLINL) + sp.DV_VINL;

    r.COR_AR[i] = ((r.EPSVOL[i] + 1.0f) * sp.AREASOS) / (1.0f - r.EPSAX[i]);

    const ShellCorrection shell = whole_specimen_membrane(sp, e0, eb, ev, k);
    r.CMS1DS[i] = shell.sig1;
    r.CMS3DS[i] = shell.sig3;
    r.CMSIG1[i] = r.CMS1DS[i];
    r.CMSIG3[i] = r.CMS3DS[i];
    r.BHMEM = comparison_membrane(in, r.EPSAX[i], r.COR_AR[i]);
    r.CMDEDS[i] = r.CMSIG1[i] - r.CMSIG3[i];
    r.ERMCBH[i] = r.CMDEDS[i] == 0.0 ? Real(0.0f)
                                     : Real(((r.BHMEM - r.CMDEDS[i]) * 100.0f) / r.CMDEDS[i]);

    // Side-drain load per unit of covered perimeter: fully mobilised above
    // a strain of 0.025, by the mobilisation polynomial up to it.
    Real f = in.ACTKFP;
    if (!(e0 - 0.025f > 0.0)) {
        const Real m = filter_paper_mobilisation(sp, e0);
        f = (m * ((in.ACTKFP * 1.135f) / 0.18f)) * 0.18f;
    }
    r.CFSIG1[i] = (in.PCFPSD * f) / r.COR_AR[i];

    assemble_stresses(r, i, p);
    if (r.HALF_DEVS[i] == 0.0) {
        r.PERCMB[i] = 0.0f;
        r.PERCSD[i] = 0.0f;
    } else {
        r.PERCMB[i] = ((r.CMSIG1[i] - r.CMSIG3[i]) * 50.0f) / r.HALF_DEVS[i];
        r.PERCSD[i] = (r.CFSIG1[i] * 50.0f) / r.HALF_DEVS[i];
    }

    // Nothing on a plane.
    r.CMDELR[i] = 0.0f;
    r.ERRAC[i] = 0.0f;
    r.DELTAS[i] = 0.0f;
    r.CMS1LR[i] = 0.0f;
    r.CMS3LR[i] = 0.0f;
    r.CFS1LR[i] = 0.0f;
    r.CFS1DS[i] = r.CFSIG1[i];
}

// Results common to all readings: effective stresses, strains in %,
// elapsed time and the stress path in kPa.
void common_results(const Run& run, Readings& r, int i) {
    const InputFields& in = run.in;
    r.ERSIG1[i] = ((r.SIG1C[i] - r.SIG1C[1]) * 100.0f) / r.SIG1C[1];
    r.CUMFPR[i] = r.VLEAK * 0.965f;
    r.SIG1EF[i] = r.SIG1C[i] - r.PP[i];
    r.SIG3EF[i] = r.SIG3C[i] - r.PP[i];
    r.S1_S3[i] = r.SIG1EF[i] / r.SIG3EF[i];
    r.AXSTRN[i] = r.EPSAX[i] * 100.0f;
    r.VOLSTRN[i] = r.EPSVOL[i] * 100.0f;
    // Under mode code 2 the readings carry no clock: the volume option
    // field holds the time in minutes.
    if (in.MODE == 2.0f) r.THOURS = in.VOLOPT / 60.0f;
    r.THOURS = (r.DTMIN[i] / 60.0f) + r.THOURS;
    r.PPKPA[i] = run.KPAFAC * r.PP[i];
    r.SKPA[i] = run.KPAFAC * r.TOT_ST[i];
    r.SEFKPA[i] = run.KPAFAC * r.EFF_NS[i];
    r.TKPA[i] = run.KPAFAC * r.HALF_DEVS[i];
}

}  // namespace

void reduce_reading(Run& run, const Specimen& sp, Readings& r, int i) {
    const Real da = time_and_gauge_volume(r, i);
    const CellFluid fluid = extended_layout(run) ? cell_fluid_corrections(sp, r, i, da) : CellFluid{};
    deformation(run, sp, r, i, da);
    r.SIG3UC[i] = cell_pressure(run, sp, r, i);
    const Real dv = volume_change(run, sp, r, i, fluid);
    convert_pore_pressure(run, r, i);
    const Real p = axial_load(run, sp, r, i);

    // Strains; em keeps the dial correction as a floor (always in 0.001 in).
    const Real em = (r.DIALCR * kCmPerDialDivision) / sp.HSOFSH;
    r.EPSAX[i] = (r.S_DIAL[i] - sp.SEATING) / sp.HSOFSH;
    if (r.EPSAX[i] < em) r.EPSAX[i] = em;
    r.EPSVOL[i] = dv / sp.VOLSOS;

    // A plane needs a reading before it to slide from; a plane flagged on
    // reading 1 is reduced as a whole specimen.
    r.ON_PLANE[i] = r.PARA3[i] >= 1.0f && r.JREF >= 1;
    if (r.ON_PLANE[i]) {
        reduce_on_shear_plane(run, sp, r, i, p);
    } else {
        reduce_without_plane(run, sp, r, i, p, dv, em);
        r.JREF = i;
    }
    common_results(run, r, i);
    failure_search_step(r, i);
}

void reduce_readings(Run& run, Specimen& sp, Readings& r) {
    r.IFAIL = 0;
    r.TCFAIL = 0.0f;
    r.IEND = 0;
    const int nread = readings_held(sp.NREAD);
    for (int i = 1; i <= nread; ++i) reduce_reading(run, sp, r, i);
    derive_test_results(run, sp, r);
}

}  // namespace dorvane
