#!/usr/bin/env python3
"""The constants of src/records/portable_math.cc, from 1500-bit arithmetic:
ln 2 (as a double-double and in three parts, the first of 42 bits), pi/2
(also in three parts, the first of 33 bits, and 2/pi as one double),
pi, 1/ln 10, and the bits of 2/pi in 32-bit chunks. Run by hand (needs
python3-mpmath); the output is pasted into the source."""
from mpmath import mp, mpf, floor, log, nint, pi

mp.prec = 1500


def parts(x, bits):
    """x as a sum of doubles of the given numbers of significant bits."""
    out = []
    for b in bits:
        e = int(floor(log(abs(x), 2)))
        v = nint(x * mpf(2) ** (b - 1 - e)) * mpf(2) ** (e - b + 1)
        assert mpf(float(v)) == v
        out.append(float(v))
        x -= v
    return ", ".join(v.hex() for v in out)


print("kLn2", parts(log(2), [53, 53]))
print("kLn2Parts", parts(log(2), [42, 53, 53]))
print("kHalfPi", parts(pi / 2, [53, 53]))
print("kHalfPiParts", parts(pi / 2, [33, 53, 53]))
print("2/pi", parts(2 / pi, [53]))
print("kPi", parts(pi, [53, 53]))
print("kInvLn10", parts(1 / log(10), [53, 53]))
x, chunks = 2 / pi, []
for _ in range(44):
    x *= 2 ** 32
    chunks.append(int(floor(x)))
    x -= chunks[-1]
print("kTwoOverPi", ", ".join("0x%08x" % c for c in chunks))
