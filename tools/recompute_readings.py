#!/usr/bin/env python3
"""Recomputes the reading tables of every test of an input data file, in
single precision, without the program (ctest -L tools runs it on every
expected report with reading tables): Python doubles for the arithmetic
inside a formula, rounded to a 32-bit float (through struct) at every
assignment, fields read by F editing (decimal text rounded once, straight
to float) and written by F editing (exact decimal value of the float,
half away from zero).

Covers the three layouts (the short one without new general data): specimen values that the reading
reduction consumes, the readings block with the clock-field pass and the
seating correction, the reduction of every reading with the shear plane.

  tools/recompute_readings.py INPUT            print the recomputed rows
  tools/recompute_readings.py INPUT REPORT     compare them with a report;
                                               exit status 1 on a difference
  tools/recompute_readings.py INPUT --results  the failure reading and the
                                               single results of each test
"""
import math
import struct
import sys
from decimal import Decimal, ROUND_HALF_UP
from fractions import Fraction


# ---------------------------------------------------------------- numbers

def f32(x):
    """The float nearest to the double x (ties to even), as a double."""
    x = float(x)
    if math.isnan(x) or math.isinf(x):
        return x
    try:
        return struct.unpack('<f', struct.pack('<f', x))[0]
    except OverflowError:
        return math.copysign(math.inf, x)


def _bits(x):
    return struct.unpack('<I', struct.pack('<f', x))[0]


def _from_bits(b):
    return struct.unpack('<f', struct.pack('<I', b))[0]


def f32_of_fraction(q):
    """The float nearest to the exact rational q, ties to even (no double step)."""
    if q == 0:
        return 0.0
    if q < 0:
        return -f32_of_fraction(-q)
    c = f32(float(q))
    if math.isinf(c):
        return c
    b = _bits(c)
    cands = [c]
    if b > 0:
        cands.append(_from_bits(b - 1))
    if b < 0x7F7FFFFF:
        cands.append(_from_bits(b + 1))
    best = None
    for v in cands:
        err = abs(Fraction(v) - q)
        key = (err, _bits(v) & 1)
        if best is None or key < best[0]:
            best = (key, v)
    return best[1]


C = f32  # a single-precision constant of the formulas: C(0.00254)
PI = f32(3.141593)


# ---------------------------------------------------------------- F input

def read_field(text):
    """Fw.0 input of one field: blanks ignored, all blank is 0."""
    s = text.replace(' ', '')
    if s == '' or s in '+-.' or s in ('+.', '-.'):
        return 0.0
    return f32_of_fraction(Fraction(s))


class Records:
    def __init__(self, text):
        self.lines = [l[:-1] if l.endswith('\r') else l for l in text.split('\n')]
        if self.lines and self.lines[-1] == '':
            self.lines.pop()
        self.pos = 0

    def next(self):
        if self.pos >= len(self.lines):
            raise EOFError
        line = self.lines[self.pos]
        self.pos += 1
        return line

    def read_fixed(self, widths, n):
        """Reads n fields whose widths repeat by record (the layout's list)."""
        out = []
        while len(out) < n:
            rec = self.next()
            col = 0
            for w in widths:
                if len(out) == n:
                    break
                out.append(read_field(rec[col:col + w]))
                col += w
        return out

    def read_9f8(self, n):
        return self.read_fixed([8] * 9, n)

    def read_list2(self):
        """Two list-directed numbers (blanks or a comma between)."""
        vals = []
        while len(vals) < 2:
            rec = self.next()
            for tok in rec.replace(',', ' ').split():
                if len(vals) < 2:
                    vals.append(f32_of_fraction(Fraction(tok)))
        return vals


# ---------------------------------------------------------------- F output

def fmt_f(x, w, d):
    if math.isnan(x) or math.isinf(x):
        t = 'NaN' if math.isnan(x) else ('-Infinity' if x < 0 else 'Infinity')
        if w < len(t) + 1:
            return '*' * w
        return (' ' + t).ljust(w)
    q = Decimal(x).quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_UP)
    neg = q < 0
    q = abs(q)
    digits = format(q, 'f')
    ip, _, fp = digits.partition('.')
    if d == 0:
        fp = ''
    if q == 0:
        neg = False
    body = ('' if ip == '0' else ip) + '.' + fp
    if ip == '0' and (w > d + 1 and (not neg or w > d + 2)):
        body = '0' + body
    if neg:
        body = '-' + body
    if len(body) > w:
        return '*' * w
    return body.rjust(w)


# ---------------------------------------------------------------- the run

FPK = [C(0.008902311), C(113.189), C(-5112.527), C(96635.88), C(-640144.8)]


def mobilised(e):
    return f32(FPK[0] + FPK[1] * e + FPK[2] * (e * e) + FPK[3] * (e * e * e)
               + FPK[4] * (e * e * e * e))


def trunc(x):
    if math.isnan(x) or math.isinf(x):
        return 0
    return int(x)


class G:
    pass


def read_general(recs, g):
    v = recs.read_9f8(9)
    (g.MODE, g.PPFLAG, g.PRC, g.RAMDIA, g.RAMWGT, g.PHIPL, g.PARREG, g.REPOPT, g.KGEN2) = v
    g.ARAM = f32(PI * g.RAMDIA * g.RAMDIA / C(4))
    if g.KGEN2 > 0:
        v = recs.read_9f8(9)
        (g.PSETPR, g.CPCONS, g.CPSLOP, g.PWCONS, g.PWSLOP, g.TOPCAP, g.THIRDW,
         g.DIALSC, g.SLFPR) = v


def read_standard_test(recs, g):
    a = recs.read_9f8(31)
    names = ('MCOAT WCINL WCFIN WSPINL WSPFIN D DREF DIALR0 DIALR1 DIALR2 H GS ZEROM '
             'FRACA KDHCON DHCON ALPHA TFLPR S3IPSI CPCONS CPSLOP ZEROLF SLFPR EXTM PM '
             'PCFPSD MASS MADDS MCOATW MCOATC DMANR').split()
    for n, x in zip(names, a):
        setattr(g, n, x)
    b = recs.read_9f8(7)
    g.TOPCAP, g.THIRDW, g.ACTKFP, _, _, g.SEATF2, g.SEATF1 = b
    c = recs.read_9f8(17)
    names = ('TESTNO FAILMD DIAL1 KEXTCL DIAL2 KBSTN DIAL3 WUP34 WUP48 KPER STNRAT KCU '
             'PPMAX WCSTD KDWCST RNREAD VOLOPT').split()
    for n, x in zip(names, c):
        setattr(g, n, x)
    g.S3IKGC = f32(g.CPSLOP * g.S3IPSI + g.CPCONS)


def read_short_test(recs, g):
    v = recs.read_9f8(18)
    (g.S3IPSI, prov, g.MASS, g.WCINL, g.GS, g.D, g.H, g.EXTM, g.PM, dh, g.PCFPSD,
     g.ACTKFP, g.ALPHA, g.WCFIN, g.VOLOPT, g.NEWGEN, g.RNREAD, g.SEATOP) = v
    if g.SEATOP == 2 or g.SEATOP == 3:
        g.COEF01, g.COEF1M, g.COEF2M = recs.read_9f8(3)
    g.S3IKGC = f32(g.S3IPSI * g.CPSLOP + g.CPCONS)
    g.FRACA = C(0.9999) if dh == 0 else f32(1 - 2 * dh / g.H)
    if prov > 0:
        g.PRC = prov


def read_extended_test(recs, g):
    a = recs.read_fixed([10] * 8, 31)
    names = ('MCOAT MASS MADDS MCOATW MCOATC WCINL WSPFIN CTOPW CMIDW CBOTW CLEW CTOPD CMIDD '
             'CBOTD CLED KCANS D H GS ZEROM FRACA ALPHA TFLPR S3IPSI DMANR EXTM SLFPR PM '
             'PCFPSD WSPINL ZEROLF').split()
    for n, x in zip(names, a):
        setattr(g, n, x)
    b = recs.read_fixed([10] * 8, 7)
    g.TOPCAP, g.THIRDW, g.ACTKFP, _, _, g.SEATF2, g.SEATF1 = b
    c = recs.read_fixed([10] * 8, 16)
    names = ('TESTNO FAILMD DIAL1 KEXTCL DIAL2 KBSTN DIAL3 WUP34 WUP48 KPER STNRAT KCU '
             'PPMAX WCSTD KDWCST RNREAD').split()
    for n, x in zip(names, c):
        setattr(g, n, x)
    # The fixed apparatus and its calibrations.
    g.EXTM = f32(g.EXTM * C(0.5))
    g.PRC = C(1.365)
    g.ARAM = C(18.4)
    g.RAMWGT = C(3.5)
    f = f32((g.S3IPSI - 80) / 40)
    for name, c80, c120 in (('CS3A1', 6.3383, 5.925488), ('CS3A2', -0.1018544, -0.03972621),
                            ('CS3A3', 0.0, 0.0), ('CDT1', 0.0003863836, 0.0006287827),
                            ('CDT2', -1.946778e-08, -2.992932e-08)):
        setattr(g, name, f32(((C(c120) - C(c80)) * f) + C(c80)))
    g.BEDSTR = f32(g.S3IPSI * C(7.3e-05))
    g.S3IKGC = f32(g.S3IPSI * C(0.0703) + C(0.037))
    g.CRP = [C(0.01553905), C(0.002748912), C(-4.242007e-06), C(3.117357e-09),
             C(-1.056635e-12), C(1.318603e-16)]
    g.PHIPL = C(20)


def prepare(g):
    """The specimen values the reading reduction consumes."""
    s = G()
    phipl = f32(PI * g.PHIPL / C(180))
    if getattr(g, 'DREF', 0.0) != 0:
        g.D = f32(((g.DIALR1 + g.DIALR2) / C(2) - g.DIALR0) * C(0.00254) + g.DREF)
    if getattr(g, 'KDHCON', 0.0) != 0:
        g.FRACA = f32(1 - (g.DHCON * 2) / g.H)
    areainl = f32((g.D * g.D * PI) / 4)
    s.AREASOS = f32(areainl * g.FRACA)
    s.VOLINL = f32(g.H * areainl)
    s.MEMC1 = f32((g.PM * g.EXTM) / (areainl * C(1.5)))
    s.MEMC3 = f32(g.EXTM / (g.D * C(0.75)))
    alpha = f32(PI * g.ALPHA / C(180))
    s.COSALF = f32(math.cos(alpha))
    s.SINALF = f32(math.sin(alpha))
    s.TANALF = f32(s.SINALF / s.COSALF)
    d = f32(alpha - phipl)
    if d - C(0.1747) < 0:
        d = C(0.1747)
    cd = f32(1 / math.tan(d))
    ca = f32(1 / s.TANALF)
    ca2 = f32(ca * ca)
    s.CLR3 = f32(ca2 * C(0.614))
    s.CLR1 = f32(((cd * ca + 1) - ca2) * C(0.614))
    s.EPSINL = f32(-((g.FRACA - 1) * C(0.5)))
    s.DV_VINL = f32(-(s.EPSINL * 3))
    s.HSOFSH = f32((1 - s.EPSINL) * g.H)
    s.VOLSOS = f32(s.HSOFSH * s.AREASOS)
    s.SEATING = f32(((g.SEATF1 * g.SEATF2) * s.HSOFSH) / C(405))
    if getattr(g, 'EXT', False) and not g.MCOAT > 7800:
        raise SystemExit('coated density sample not covered')
    densbk = f32(g.WSPINL / f32(areainl * g.H)) if getattr(g, 'EXT', False) \
        else f32(g.MASS / s.VOLINL)
    s.SATINL = f32((densbk * g.WCINL * g.GS) / (((g.WCINL + 1) * g.GS) - densbk))
    s.NREAD = trunc(g.RNREAD)
    s.NREAD80 = trunc(g.RNREAD * C(0.8))
    return s


FIELDS = 'APP DAY HOUR MINUTE VOL1 VOL2 VOLSEL PP PARA2 SDIAL PRDIA PARA3 PPSEL PPAUX'.split()


def read_block(recs, g, s, short):
    n = s.NREAD
    R = {k: [0.0] * (n + 2) for k in FIELDS + ['RAMTRV']}
    for i in range(1, n + 1):
        if short and g.MODE == 2:
            R['SDIAL'][i], R['PRDIA'][i] = recs.read_list2()
        elif g.EXT:
            v = recs.read_fixed([5] * 8 + [10] * 4, 12)
            for k, x in zip('APP DAY HOUR MINUTE VOL1 VOL2 VOLSEL PP PARA2 SDIAL PRDIA PARA3'.split(), v):
                R[k][i] = x
        elif short:
            v = recs.read_fixed([4] * 6 + [8] * 6, 12)
            for k, x in zip('DAY HOUR MINUTE VOL1 VOL2 VOLSEL PP SDIAL PRDIA PARA3 PPSEL PPAUX'.split(), v):
                R[k][i] = x
        else:
            v = recs.read_fixed([4] * 8 + [8] * 4, 12)
            for k, x in zip('APP DAY HOUR MINUTE VOL1 VOL2 VOLSEL PP PARA2 SDIAL PRDIA PARA3'.split(), v):
                R[k][i] = x
        if short:
            R['APP'][i] = g.S3IPSI
            R['RAMTRV'][i] = R['SDIAL'][i]
    for i in range(2, n + 1):
        for k in ('DAY', 'HOUR'):
            if R[k][i] < R[k][i - 1]:
                R[k][i] = R[k][i - 1]
    if g.SEATOP in (1.0, 2.0) and s.NREAD80 >= 2:
        seat(g, s, R)
    return R


def seat(g, s, R):
    S, P = R['SDIAL'], R['PRDIA']
    grd = [0.0] * (s.NREAD80 + 1)
    for i in range(2, s.NREAD80 + 1):
        ds = f32(S[i] - S[i - 1])
        dp = f32(P[i] - P[i - 1])
        grd[i] = 0.0 if ds == 0 else f32(dp / ds)
    # first reading at the largest gradient
    igmax = 2
    for i in range(3, s.NREAD80 + 1):
        if grd[i] > grd[igmax]:
            igmax = i
    igprev = igmax - 1
    u = f32(((g.S3IKGC * g.ARAM) - g.RAMWGT) / g.PRC)
    p0 = f32(P[igprev] - u) if g.PSETPR == 0 else P[igprev]
    seatcor = f32(S[igprev] - p0 / grd[igmax])
    for i in range(1, s.NREAD + 1):
        if i < igprev:
            if g.PSETPR == 0:
                x = f32(P[i] - u)
                if x < 0:
                    x = 0.0
            else:
                x = P[i]
            S[i] = f32(x / grd[igmax])
        else:
            S[i] = f32(S[i] - seatcor)


def reduce_test(g, s, R, short):
    n = s.NREAD
    out = {k: [0.0] * (n + 1) for k in (
        'TMIN DTMIN DURATION VOLCH SIG3UC EPSAX EPSVOL CORAR CMSIG1 CMSIG3 CMS1DS CMS3DS '
        'CMS1LR CMS3LR CMDEDS CMDELR ERMCBH CFSIG1 CFS1DS CFS1LR SIG1UC SIG1C SIG3C DEVS '
        'TOTST EFFNS PERCMB PERCSD ERRAC DELTAS ERSIG1 CUMFPR SIG1EF SIG3EF S1S3 AXSTRN '
        'VOLSTRN').split()}
    o = out
    vleak = dialcr = 0.0
    thours = 0.0
    o['THOURS'] = [0.0] * (n + 1)
    bhmem = 0.0
    kplane = 0
    ref = 0
    for i in range(1, n + 1):
        o['TMIN'][i] = f32(((R['DAY'][i] * 24) + R['HOUR'][i]) * 60 + R['MINUTE'][i])
        dA = 0.0
        if i > 1:
            o['DTMIN'][i] = f32(o['TMIN'][i] - o['TMIN'][i - 1])
            o['DURATION'][i] = f32(o['DURATION'][i - 1] + o['DTMIN'][i])
            dA = f32(R['APP'][i - 1] - R['APP'][i])
            gauge = 'VOL2' if R['VOLSEL'][i] >= 2 else 'VOL1'
            o['VOLCH'][i] = f32((o['VOLCH'][i - 1] + R[gauge][i]) - R[gauge][i - 1])
        vt = vp = 0.0
        if g.EXT:
            dt = o['DTMIN'][i]
            if i == 2:
                vt = f32(((dt * dt) * g.CDT2) + (g.CDT1 * dt))
            if i >= 3 and not dt >= 1400:
                x = f32(dt - 10)
                q = f32(g.CRP[0] + g.CRP[1] * x + g.CRP[2] * (x * x) + g.CRP[3] * (x * x * x)
                        + g.CRP[4] * (x * x * x * x) + g.CRP[5] * (x * x * x * x * x))
                vp = f32((C(0.747) - q) * (dA / C(17.5)))
        sl = f32(R['APP'][i] * C(0.0703) + C(0.022)) if g.EXT else g.S3IKGC
        vleak = f32(((sl * g.SLFPR) * o['DTMIN'][i]) + vleak)
        dialcr = f32((dA * C(0.0369)) + dialcr)
        c = g.DIALSC if g.DIALSC != 0 else C(0.00254)
        R['SDIAL'][i] = f32((dialcr + R['SDIAL'][i]) * c)
        R['RAMTRV'][i] = f32(R['RAMTRV'][i] * c)
        vr = f32(g.ARAM * R['RAMTRV'][i])
        if short:
            o['SIG3UC'][i] = g.S3IKGC
        elif g.EXT:
            o['SIG3UC'][i] = f32(R['APP'][i] * C(0.0703) + C(0.037))
        else:
            o['SIG3UC'][i] = f32(g.CPSLOP * R['APP'][i] + g.CPCONS)
        if g.VOLOPT == 1:
            dv = 0.0
        elif g.VOLOPT == 2:
            dv = o['VOLCH'][i]
        else:
            vc = 0.0
            if g.EXT:
                s3 = o['SIG3UC'][i]
                vs = f32(((s3 * s3) * s3) * g.CS3A3 + ((s3 * s3) * g.CS3A2 + g.CS3A1 * s3))
                vc = f32((vt + vs) + vp)
            dv = f32(((vc - o['VOLCH'][i]) - vr) + vleak)
        pp = R['PP'][i]
        if g.MODE == 1:
            if R['PPSEL'][i] > 0:
                pp = f32(((g.COEF1M * pp) + g.COEF01) - (g.COEF2M * R['PPAUX'][i]))
            else:
                pp = f32(g.PWSLOP * pp + g.PWCONS)
        elif g.PPFLAG != 1:
            code = R['PARA2'][i]
            if code < 2:
                pp = f32(((g.ZEROM - pp) * C(0.0252)) - C(0.01))
            elif code == 2:
                pp = f32((((g.ZEROM + g.DMANR) - pp) * C(0.0252)) - C(0.01))
            elif code <= 3:
                pp = f32(((pp - g.ZEROLF) * C(0.06715)) - C(0.01))
            elif code > 3:
                pp = f32(((pp - 1) * C(0.0703)) + C(0.04))
        R['PP'][i] = pp
        ramwt = f32((g.TOPCAP + g.RAMWGT) + g.THIRDW)
        fu = f32(g.ARAM * g.S3IKGC) if short else 0.0
        base = (g.MASS / C(2000))
        if g.PSETPR == 0 or (g.PSETPR == 1 and fu < g.RAMWGT):
            p = f32(base + (((g.PRC * R['PRDIA'][i]) + ramwt) - (g.ARAM * o['SIG3UC'][i])))
        else:
            p = f32(base + (((g.PRC * R['PRDIA'][i]) + ramwt) - g.RAMWGT))
        em = f32((dialcr * C(0.00254)) / s.HSOFSH)
        o['EPSAX'][i] = f32((R['SDIAL'][i] - s.SEATING) / s.HSOFSH)
        if o['EPSAX'][i] < em:
            o['EPSAX'][i] = em
        o['EPSVOL'][i] = f32(dv / s.VOLSOS)
        if R['PARA3'][i] >= 1 and ref >= 1:
            kplane += 1
            bhmem = plane(g, s, o, R, i, ref, p, bhmem)
        else:
            bhmem = whole(g, s, o, R, i, p, dv, em)
            ref = i
        o['ERSIG1'][i] = div((o['SIG1C'][i] - o['SIG1C'][1]) * 100, o['SIG1C'][1])
        o['CUMFPR'][i] = f32(vleak * C(0.965))
        o['SIG1EF'][i] = f32(o['SIG1C'][i] - pp)
        o['SIG3EF'][i] = f32(o['SIG3C'][i] - pp)
        o['S1S3'][i] = div(o['SIG1EF'][i], o['SIG3EF'][i])
        o['AXSTRN'][i] = f32(o['EPSAX'][i] * 100)
        o['VOLSTRN'][i] = f32(o['EPSVOL'][i] * 100)
        if g.MODE == 2:
            thours = f32(g.VOLOPT / C(60))
        thours = f32((o['DTMIN'][i] / C(60)) + thours)
        o['THOURS'][i] = thours
    return o


def results(g, s, R, o):
    """Failure reading and the single results of the test."""
    n = s.NREAD
    devs = o['DEVS']
    res = {}
    if n < 1:
        return {'IFAIL': 0}
    # first reading at the largest .5(DEVS) (reading 1 alone: 1)
    ifail = 1
    for i in range(2, n + 1):
        if devs[i] > devs[ifail]:
            ifail = i
    res['IFAIL'] = ifail
    res['TCFAIL'] = o['THOURS'][ifail]
    res['KF'] = n - ifail + 1
    pp1 = R['PP'][1]
    degcon = div((g.PPMAX - pp1) * 100, g.PPMAX) if g.KCU >= 1 else 0.0
    res['DEGCON'] = degcon
    res['PPSOSH'] = pp1
    stgstn = f32((s.SEATING * 100) / s.HSOFSH)
    res['STGPER'] = div(stgstn * 100, o['AXSTRN'][ifail])
    ppmax = div(pp1, 1 - (degcon / 100))
    satinl = s.SATINL
    psat = div((1 - satinl) * C(0.923), satinl * C(0.02))
    res['PPMAX'] = ppmax
    res['PSAT'] = psat
    res['PPRAT'] = div(ppmax, psat)
    res['STNRAT'] = f32(g.STNRAT * C(25.4))
    return res


def div(a, b):
    """IEEE division, rounded to float."""
    if b == 0:
        if a == 0 or math.isnan(a):
            return math.nan
        return math.copysign(math.inf, a) * math.copysign(1, b)
    return f32(a / b)


def whole(g, s, o, R, i, p, dv, em):
    e0 = f32(((R['SDIAL'][i] - s.SEATING) / g.H) + s.EPSINL)
    if e0 < em + s.EPSINL:
        e0 = f32(em + s.EPSINL)
    eb = f32(g.BEDSTR + e0)
    k = f32((1 - e0) / (1 - eb))
    ev = f32((dv / s.VOLINL) + s.DV_VINL)
    o['CORAR'][i] = f32(((o['EPSVOL'][i] + 1) * s.AREASOS) / (1 - o['EPSAX'][i]))
    w = f32(ev + 1)
    d = f32(math.sqrt(w / (1 - e0)))
    o['CMS1DS'][i] = f32((((((eb * 2) + 1) - d) * s.MEMC1) / w) * k)
    o['CMS3DS'][i] = f32(((((eb + 2) - (d * 2)) * s.MEMC3) / w) * k)
    o['CMSIG1'][i] = o['CMS1DS'][i]
    o['CMSIG3'][i] = o['CMS3DS'][i]
    bhmem = f32((((g.D * C(3.1416)) * g.EXTM) * o['EPSAX'][i]) / o['CORAR'][i])
    o['CMDEDS'][i] = f32(o['CMSIG1'][i] - o['CMSIG3'][i])
    o['ERMCBH'][i] = 0.0 if o['CMDEDS'][i] == 0 else \
        f32(((bhmem - o['CMDEDS'][i]) * 100) / o['CMDEDS'][i])
    if e0 - C(0.025) > 0:
        f = g.ACTKFP
    else:
        m = mobilised(e0)
        f = f32((m * ((g.ACTKFP * C(1.135)) / C(0.18))) * C(0.18))
    o['CFSIG1'][i] = f32((g.PCFPSD * f) / o['CORAR'][i])
    o['SIG1UC'][i] = f32((p / o['CORAR'][i]) + o['SIG3UC'][i])
    o['SIG1C'][i] = f32((o['SIG1UC'][i] - o['CMSIG1'][i]) - o['CFSIG1'][i])
    o['SIG3C'][i] = f32(o['SIG3UC'][i] - o['CMSIG3'][i])
    o['DEVS'][i] = f32((o['SIG1C'][i] - o['SIG3C'][i]) * C(0.5))
    if o['DEVS'][i] == 0:
        o['PERCMB'][i] = o['PERCSD'][i] = 0.0
    else:
        o['PERCMB'][i] = f32(((o['CMSIG1'][i] - o['CMSIG3'][i]) * 50) / o['DEVS'][i])
        o['PERCSD'][i] = f32((o['CFSIG1'][i] * 50) / o['DEVS'][i])
    o['TOTST'][i] = f32((o['SIG1C'][i] + o['SIG3C'][i]) * C(0.5))
    o['EFFNS'][i] = f32(o['TOTST'][i] - R['PP'][i])
    for k in ('CMDELR', 'ERRAC', 'DELTAS', 'CMS1LR', 'CMS3LR', 'CFS1LR'):
        o[k][i] = 0.0
    o['CFS1DS'][i] = o['CFSIG1'][i]
    return bhmem


def plane(g, s, o, R, i, j, p, bhmem):
    delta = f32(((((o['EPSVOL'][i] - o['EPSVOL'][j]) * C(0.5)) * s.VOLSOS)
                 / ((s.HSOFSH * o['CORAR'][j]) * C(1.5))) + (o['EPSAX'][i] - o['EPSAX'][j]))
    dj = f32(math.sqrt(o['CORAR'][j] * C(1.273)))
    sa = f32(s.HSOFSH * delta)
    theta = f32(math.acos(sa / (s.TANALF * dj)) * 2)
    o['CORAR'][i] = f32(((theta - math.sin(theta)) * o['CORAR'][j]) / PI)
    as_ = f32(o['CORAR'][j] - ((dj * sa) / s.TANALF))
    o['ERRAC'][i] = f32(((as_ - o['CORAR'][i]) * 100) / o['CORAR'][i])
    fm = f32((math.log(o['SIG3UC'][i] * 10) * C(0.2263)) + C(0.0143))
    cmdelr = f32((math.sqrt(((fm * g.EXTM) * sa) * s.SINALF) * (dj * PI))
                 / (s.COSALF * o['CORAR'][i]))
    o['CMS1LR'][i] = f32(s.CLR1 * cmdelr)
    o['CMS3LR'][i] = f32(s.CLR3 * cmdelr)
    o['CMDELR'][i] = f32(o['CMS1LR'][i] + o['CMS3LR'][i])
    m = mobilised(delta)
    f = f32((m * (g.ACTKFP / C(0.18))) * C(0.18))
    o['CFS1DS'][i] = o['CFSIG1'][j]
    o['CFS1LR'][i] = f32((g.PCFPSD * f) / o['CORAR'][i])
    o['CFSIG1'][i] = f32(o['CFS1DS'][i] + o['CFS1LR'][i])
    o['DELTAS'][i] = f32(delta * 100)
    o['CMS1DS'][i] = o['CMS1DS'][j]
    o['CMS3DS'][i] = o['CMS3DS'][j]
    o['SIG1UC'][i] = f32((p / o['CORAR'][i]) + o['SIG3UC'][i])
    o['CMSIG1'][i] = f32(o['CMS1DS'][i] + o['CMS1LR'][i])
    o['CMSIG3'][i] = f32(o['CMS3DS'][i] - o['CMS3LR'][i])
    cm = f32(o['CMSIG1'][i] - o['CMSIG3'][i])
    o['ERMCBH'][i] = div(((bhmem + C(0.0422)) - cm) * 100, cm)
    o['SIG1C'][i] = f32((o['SIG1UC'][i] - o['CMSIG1'][i]) - o['CFSIG1'][i])
    o['SIG3C'][i] = f32(o['SIG3UC'][i] - o['CMSIG3'][i])
    o['DEVS'][i] = f32((o['SIG1C'][i] - o['SIG3C'][i]) * C(0.5))
    o['TOTST'][i] = f32((o['SIG1C'][i] + o['SIG3C'][i]) * C(0.5))
    o['EFFNS'][i] = f32(o['TOTST'][i] - R['PP'][i])
    o['CMDEDS'][i] = o['CMDEDS'][j]
    o['PERCMB'][i] = div(cm * 50, o['DEVS'][i])
    o['PERCSD'][i] = div(o['CFSIG1'][i] * 50, o['DEVS'][i])
    return bhmem


def rows(g, s, R, o):
    t1, t2 = [], []
    for i in range(1, s.NREAD + 1):
        t1.append(''.join([
            fmt_f(R['APP'][i], 7, 2), fmt_f(o['DURATION'][i], 9, 1), fmt_f(o['VOLCH'][i], 7, 2),
            fmt_f(R['PP'][i], 9, 3), fmt_f(R['PARA2'][i], 7, 1),
            fmt_f(f32(R['SDIAL'][i] / C(0.00254)), 7, 1), fmt_f(R['PRDIA'][i], 7, 1),
            fmt_f(R['PARA3'][i], 7, 1), fmt_f(o['AXSTRN'][i], 7, 3), fmt_f(o['VOLSTRN'][i], 9, 3),
            fmt_f(o['EFFNS'][i], 8, 3), fmt_f(o['DEVS'][i], 8, 3), fmt_f(o['TOTST'][i], 8, 3),
            fmt_f(o['CORAR'][i], 9, 2), fmt_f(o['ERRAC'][i], 7, 2), fmt_f(o['S1S3'][i], 7, 3)]))
        t2.append(''.join([
            fmt_f(o['AXSTRN'][i], 7, 3), fmt_f(o['SIG1UC'][i], 8, 3), fmt_f(o['CMSIG1'][i], 8, 3),
            fmt_f(o['SIG1C'][i], 7, 3), fmt_f(o['ERSIG1'][i], 7, 2), fmt_f(o['SIG3UC'][i], 8, 3),
            fmt_f(o['CMSIG3'][i], 9, 3), fmt_f(o['SIG3C'][i], 8, 3), fmt_f(o['CMDEDS'][i], 8, 3),
            fmt_f(o['CMDELR'][i], 8, 3), fmt_f(o['ERMCBH'][i], 8, 3), fmt_f(o['SIG1EF'][i], 8, 3),
            fmt_f(o['SIG3EF'][i], 8, 3), fmt_f(o['CUMFPR'][i], 8, 3), fmt_f(o['CFSIG1'][i], 7, 3),
            fmt_f(o['PERCMB'][i], 5, 2), fmt_f(o['PERCSD'][i], 8, 2)]))
    return t1, t2


def recompute(text):
    """The rows of both tables for every test of the file."""
    recs = Records(text)
    g = G()
    for name in ('PSETPR CPCONS CPSLOP PWCONS PWSLOP TOPCAP THIRDW DIALSC SLFPR SEATOP '
                 'COEF01 COEF1M COEF2M DREF KDHCON SEATF1 SEATF2 ZEROM DMANR ZEROLF VOLOPT '
                 'KCU PPMAX STNRAT WSPINL MCOAT').split():
        setattr(g, name, 0.0)
    read_general(recs, g)
    g.EXT = g.MODE > 8
    g.BEDSTR = 0.0
    if g.EXT:
        g.MODE = C(7.85)
    tests = []
    while True:
        try:
            for _ in range(3):
                recs.next()
        except EOFError:
            return tests
        short = g.MODE < 7
        if g.EXT:
            read_extended_test(recs, g)
        elif short:
            read_short_test(recs, g)
        else:
            read_standard_test(recs, g)
        s = prepare(g)
        R = read_block(recs, g, s, short)
        o = reduce_test(g, s, R, short)
        tests.append(rows(g, s, R, o) + (results(g, s, R, o),))
        g.PPMAX = tests[-1][2].get('PPMAX', g.PPMAX)
        g.STNRAT = tests[-1][2].get('STNRAT', g.STNRAT)


def report_rows(text):
    """The rows of both tables for every test of a report."""
    lines = [l.rstrip('\r') for l in text.split('\n')]
    tests = []
    k = 0
    while k < len(lines):
        if lines[k].startswith(' APP.SIG3 DURATION'):
            k += 3
            t1 = []
            while not lines[k].endswith('TABLE 2'):
                t1.append(lines[k])
                k += 1
            k += 4
            t2 = []
            while k < len(lines) and len(lines[k]) == 130 and not lines[k].startswith(' '*55):
                t2.append(lines[k])
                k += 1
            t2 = t2[:len(t1)]
            tests.append((t1, t2))
        else:
            k += 1
    return tests


def main(argv):
    want = recompute(open(argv[1], newline='').read())
    if len(argv) == 2:
        for n, (t1, t2, _) in enumerate(want, 1):
            print(f'test {n}')
            print('\n'.join(t1))
            print('\n'.join(t2))
        return 0
    if argv[2] == '--results':
        for n, (_, _, res) in enumerate(want, 1):
            print(f'test {n}: ' + '  '.join(f'{k}={v!r}' for k, v in res.items()))
        return 0
    got = report_rows(open(argv[2], newline='').read())
    bad = 0
    if len(got) != len(want):
        print(f'{len(want)} tests recomputed, {len(got)} in the report')
        bad += 1
    for n, ((w1, w2, _), (g1, g2)) in enumerate(zip(want, got), 1):
        for name, ws, gs in (('readings table', w1, g1), ('TABLE 2', w2, g2)):
            if len(ws) != len(gs):
                print(f'test {n} {name}: {len(ws)} rows recomputed, {len(gs)} in the report')
                bad += 1
            for r, (a, b) in enumerate(zip(ws, gs), 1):
                if a != b:
                    bad += 1
                    print(f'test {n} {name} row {r}:\n  want {a!r}\n  got  {b!r}')
    rows_checked = sum(len(t1) + len(t2) for t1, t2, _ in want)
    print(f'{len(want)} tests, {rows_checked} rows, {bad} differences')
    return 1 if bad else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
