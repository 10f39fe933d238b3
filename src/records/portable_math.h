// The elementary functions of the program's formulas, the same bits on
// every platform. The C libraries differ in the last bit of a result:
// glibc even picks its exp, log and pow by the processor (with or without
// fused multiply-add), and emscripten's musl has other sin, cos, tan, asin,
// acos and log10 altogether; one such bit can change a printed digit.
// These are evaluated in double-double arithmetic (about 105 bits) with
// nothing but IEEE additions, multiplications and divisions, then rounded
// once: correctly rounded but for results closer than about 2^-100 to a
// tie between two doubles, and identical wherever IEEE doubles are.
// sin, cos, tan, asin and acos first try a cheaper evaluation with a
// bound on its error and keep its result where nothing within the bound
// rounds otherwise: the same bits as the full evaluation, which decides
// the rest (and stays callable below, for the tests to hold them together).
// sqrt, floor, ceil, round and fabs are exact in IEEE arithmetic already.
#pragma once

namespace dorvane::math {

double sin(double x);
double cos(double x);
double tan(double x);
double asin(double x);
double acos(double x);
double exp(double x);
double log(double x);
double log10(double x);
double pow(double x, double y);

namespace reference {  // the full evaluation alone

double sin(double x);
double cos(double x);
double tan(double x);
double asin(double x);
double acos(double x);

}  // namespace reference

}  // namespace dorvane::math
