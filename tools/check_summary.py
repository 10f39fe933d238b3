#!/usr/bin/env python3
"""Checks the deliverables a run wrote with --csv (summary.csv, fits.csv,
failure_points.csv, strength_table.csv) against an independent computation
from the input data file, in single precision (ctest -L tools runs it on
every example and every end-to-end input of a complete run, with each test
type): the readings reduced by tools/recompute_readings.py and the specimen
and failure state of tools/render_report.py, then every value of the
summary worked out here from its definition (README, docs/data-dictionary.md),
each rounded to a 32-bit float when assigned, and the envelopes of both
failure criteria fitted step by step as in tools/check_envelope.py. A value
must be the same float as the file's; an empty field stands for a value
that is not finite (or does not apply).

  tools/check_summary.py INPUT CSV_DIR [--test-type UU|CU|CD]
                                            exit status 1 on a difference
"""
import csv
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import recompute_readings as rr  # noqa: E402
import render_report as rend  # noqa: E402
from check_envelope import fit_column, ln  # noqa: E402

f32, C, div = rr.f32, rr.C, rr.div
KPA = C(98.07)
NAN = math.nan
DRAINED = C(0.2)  # volumetric strain (%) that makes a test drained


def si(x, factor):
    return f32(factor * x)


# ---------------------------------------------------------------- each test

class Test:
    """What the summary needs of one test, captured as the report is made."""


def capture(text):
    """The tests of a run and the run's regression and report options."""
    tests = []
    orig = rend.per_test

    def grab(g, v, s, R, o, seatcor, gmax):
        out = orig(g, v, s, R, o, seatcor, gmax)  # converts STNRAT, as the program does
        t = Test()
        t.n = s.NREAD
        t.short = g.MODE < 7
        for name in 'D H WCINL WCFIN KCU TESTNO PARREG REPOPT STNRAT'.split():
            setattr(t, name, getattr(g, name))
        t.v, t.s, t.R, t.o = v, s, R, o
        t.ifail = rend.failure(o, t.n)[0] if t.n >= 1 else 0
        t.iend = rend.iend(o, t.n) if t.REPOPT == 9 else 0
        tests.append(t)
        return out
    rend.per_test = grab
    ends = {}
    orig_env = rend.envelope

    def grab_env(sig, tau, n, regopt, power, repopt, sigtop):
        ends.update(regopt=regopt, repopt=repopt)
        return orig_env(sig, tau, n, regopt, power, repopt, sigtop)
    rend.envelope = grab_env
    try:
        rend.render(text, 'OUT.REP', 'IN.DAT')
    finally:
        rend.per_test, rend.envelope = orig, orig_env
    return tests, ends


def test_type(t, chosen):
    if chosen:
        return chosen
    if t.KCU >= 1:
        return 'CU'
    vol = t.o['VOLSTRN']
    for i in range(2, t.n + 1):
        if math.isfinite(vol[i]) and abs(vol[i] - vol[1]) > DRAINED:
            return 'CD'
    return 'UU'


def max_stress_ratio(t):
    best = 0
    for i in range(1, t.n + 1):
        r = t.o['S1S3'][i]
        if not t.o['SIG3EF'][i] > 0 or not math.isfinite(r):
            continue
        if best == 0 or r > t.o['S1S3'][best]:
            best = i
    return best


def at_reading(t, i):
    """The values at reading i, in SI, by their definitions."""
    o, pp = t.o, t.R['PP']
    dev = [f32(o['SIG1C'][k] - o['SIG3C'][k]) for k in (i, 1)]
    du = f32(pp[i] - pp[1])
    change = f32(dev[0] - dev[1])
    return {
        'axial_strain_pct': o['AXSTRN'][i],
        'volumetric_strain_pct': o['VOLSTRN'][i],
        'cell_pressure_kPa': si(o['SIG3UC'][i], KPA),
        'sigma3_kPa': si(o['SIG3C'][i], KPA),
        'sigma1_kPa': si(o['SIG1C'][i], KPA),
        'deviator_stress_kPa': si(dev[0], KPA),
        'pore_pressure_kPa': si(pp[i], KPA),
        'excess_pore_pressure_kPa': si(du, KPA),
        'sigma1_eff_kPa': si(o['SIG1EF'][i], KPA),
        'sigma3_eff_kPa': si(o['SIG3EF'][i], KPA),
        'stress_ratio': o['S1S3'][i],
        's_kPa': si(o['TOTST'][i], KPA),
        's_eff_kPa': si(o['EFFNS'][i], KPA),
        't_kPa': si(o['DEVS'][i], KPA),
        'p_eff_kPa': si(f32((o['SIG1EF'][i] + 2 * o['SIG3EF'][i]) / 3), KPA),
        'q_kPa': si(dev[0], KPA),
        'skempton_A': NAN if change == 0 else div(du, change),
        'membrane_correction_kPa': si(o['CMSIG1'][i], KPA),
        'drain_correction_kPa': si(o['CFSIG1'][i], KPA),
        'time_to_failure_h': f32(o['DURATION'][i] / C(60)),
    }


def specimen(t):
    v = t.v
    return {
        'diameter_mm': si(t.D, 10),
        'height_mm': si(t.H, 10),
        'water_content_initial_pct': si(t.WCINL, 100),
        'water_content_final_pct': si(t.WCFIN, 100),
        'bulk_density_Mg_m3': v.DENSBK,
        'dry_density_Mg_m3': div(v.DENSBK, 1 + t.WCINL),
        'saturation_initial_pct': si(v.SATINL, 100),
        'void_ratio_initial': v.VOIDRI,
        'void_ratio_consolidated': v.VOIDRF,
        'strain_rate_pct_per_h': NAN if t.short else div((t.STNRAT * C(60)) * 100, v.HSOFSH * 10),
    }


def summary_rows(tests, chosen):
    rows = []
    for k, t in enumerate(tests, 1):
        for criterion, i in (('max_deviator', t.ifail), ('max_stress_ratio', max_stress_ratio(t))):
            row = {'test': k, 'test_number': NAN if t.short else t.TESTNO, 'criterion': criterion,
                   'reading': i if i > 0 else NAN, 'test_type': test_type(t, chosen)}
            if i > 0:
                row.update(at_reading(t, i))
            row.update(specimen(t))
            rows.append(row)
    return rows


# ---------------------------------------------------------------- envelopes

def points(tests, criterion, chosen):
    """(test, reading, ultimate reading, type, (s1, t1, s2, t2)) of each row the fit takes."""
    out = []
    for k, t in enumerate(tests, 1):
        i = t.ifail if criterion == 'max_deviator' else max_stress_ratio(t)
        stored = t.PARREG > 0
        if criterion == 'max_stress_ratio' and not (stored and i > 0):
            continue
        o, e = t.o, t.iend
        row = (si(o['EFFNS'][i], KPA), si(o['DEVS'][i], KPA),
               si(o['EFFNS'][e], KPA) if t.REPOPT == 9 else si(o['TOTST'][i], KPA),
               si(o['DEVS'][e], KPA) if t.REPOPT == 9 else si(o['DEVS'][i], KPA))
        if not stored:
            row = (0.0, 0.0, 0.0, 0.0)
        known = stored and i > 0  # a test without readings has no reading to name
        out.append((k, i if known else NAN, e if known else NAN, test_type(t, chosen) if stored else None, row))
    return out


def fits(tests, ends, chosen):
    """The records of fits.csv, failure_points.csv and strength_table.csv."""
    F, P, S = [], [], []
    regopt, repopt = ends.get('regopt', 0), ends.get('repopt', 0)
    if not (len(tests) > 1 and regopt > 0):
        return F, P, S
    sets = [(1, 'effective', 'failure'),
            (2, 'effective', 'ultimate') if repopt == 9 else (2, 'total', 'failure')]
    for criterion in ('max_deviator', 'max_stress_ratio'):
        pts = points(tests, criterion, chosen)
        n = len(pts)
        if n < 2:
            continue
        lin = [fit_column([p[4][2 * j] for p in pts], [p[4][2 * j + 1] for p in pts], regopt, False)
               for j in range(2)]
        power = regopt in (4, 5)
        if power:
            logs = [tuple(f32(ln(x)) for x in p[4]) for p in pts]
            pw = [fit_column([r[2 * j] for r in logs], [r[2 * j + 1] for r in logs], regopt, True)
                  for j in range(2)]
        for j, (number, stresses, state) in enumerate(sets):
            head = [criterion, number, stresses, state]
            if regopt in (1, 3, 4, 5):
                F.append(head + ['through_origin', n, 0.0, lin[j]['PHIZRC'], lin[j]['COFZRC'], NAN, NAN])
            if regopt in (2, 3, 5):
                F.append(head + ['ordinary_linear', n, lin[j]['COHESN'], lin[j]['PHILRG'], lin[j]['COFCOR'],
                                 NAN, NAN])
            if power:
                F.append(head + ['power_curve', n, NAN, NAN, pw[j]['COFCOR'], pw[j]['ACONST'], pw[j]['BEXPNT']])
        total, count = 0.0, 0
        for p in pts:
            if p[3] == 'UU':
                total = f32(total + p[4][1])
                count += 1
        if count:
            F.append([criterion, NAN, 'total', 'failure', 'undrained', count, div(total, count), 0.0, NAN, NAN, NAN])
        for j, (number, stresses, state) in enumerate(sets):
            for p in pts:
                P.append([criterion, number, stresses, state, p[0], p[2] if state == 'ultimate' else p[1],
                          p[4][2 * j], p[4][2 * j + 1]])
        if power:
            top = pts[-1][4][0]
            m = int(top / 100) if math.isfinite(top) else 0
            top = f32(100 * m + 100)
            step, s = f32(top / 5), 0.0
            for k in range(1, 6):
                s = f32(s + step)
                try:
                    tau = f32(pw[0]['ACONST'] * math.pow(s, pw[0]['BEXPNT']))
                except (ValueError, OverflowError):
                    tau = NAN
                S.append([criterion, k, s, tau])
    return F, P, S


# ---------------------------------------------------------------- compare

def same(want, got):
    """A computed value against a field of the file."""
    if isinstance(want, str):
        return want == got
    if isinstance(want, int):
        return str(want) == got
    if not math.isfinite(want):
        return got == ''
    return got != '' and f32(float(got)) == want


def compare(name, header, want_rows, path):
    with open(path, newline='') as f:
        got = list(csv.reader(f))
    bad = 0
    if got[0] != header:
        print(f'{name}: header {got[0]!r}\n  want {header!r}')
        return 1
    if len(got) - 1 != len(want_rows):
        print(f'{name}: {len(want_rows)} records computed, {len(got) - 1} in the file')
        bad += 1
    for r, (want, row) in enumerate(zip(want_rows, got[1:]), 1):
        for col, w, g in zip(header, want, row):
            if not same(w, g):
                bad += 1
                if bad <= 20:
                    print(f'{name} record {r} {col}: want {w!r}, file {g!r}')
    return bad


SUMMARY = ('test test_number criterion reading axial_strain_pct volumetric_strain_pct cell_pressure_kPa '
           'sigma3_kPa sigma1_kPa deviator_stress_kPa pore_pressure_kPa excess_pore_pressure_kPa sigma1_eff_kPa '
           'sigma3_eff_kPa stress_ratio s_eff_kPa t_kPa p_eff_kPa q_kPa skempton_A membrane_correction_kPa '
           'drain_correction_kPa time_to_failure_h diameter_mm height_mm water_content_initial_pct '
           'water_content_final_pct bulk_density_Mg_m3 dry_density_Mg_m3 saturation_initial_pct '
           'void_ratio_initial void_ratio_consolidated strain_rate_pct_per_h test_type').split()
FITS = 'criterion result_set stresses state fit tests c_kPa phi_deg R power_A power_b'.split()
POINTS = 'criterion result_set stresses state test reading s_kPa t_kPa'.split()
STRENGTH = 'criterion row s_kPa t_kPa'.split()


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    chosen = argv[argv.index('--test-type') + 1] if '--test-type' in argv else None
    text = open(argv[1], newline='').read()
    tests, ends = capture(text)
    folder = argv[2]
    rows = [[r.get(c, NAN) for c in SUMMARY] for r in summary_rows(tests, chosen)]
    F, P, S = fits(tests, ends, chosen)
    bad = compare('summary.csv', SUMMARY, rows, os.path.join(folder, 'summary.csv'))
    bad += compare('fits.csv', FITS, F, os.path.join(folder, 'fits.csv'))
    bad += compare('failure_points.csv', POINTS, P, os.path.join(folder, 'failure_points.csv'))
    bad += compare('strength_table.csv', STRENGTH, S, os.path.join(folder, 'strength_table.csv'))
    types = sorted({r[-1] for r in rows})
    print(f'{len(tests)} tests ({", ".join(types) or "none"}), {len(rows)} summary records, '
          f'{len(F)} fits, {bad} differences')
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
