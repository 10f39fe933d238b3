// The numeric twin: built natively and for the web, it writes what the two
// builds must agree on beyond the examples, one line per value, to a file
// that tests/web compares: the shortest text of floats (to_chars), the
// fixed text of doubles, floats read from text, printf's number formats,
// and the math functions the program calls (its own, portable_math.h), on
// the same pseudo-random arguments. A line differs exactly where the two
// builds' C libraries or arithmetic differ.
//   numeric_twin COUNT SEED OUT
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "decimal/shortest_float_text.h"
#include "platform/std_compat.h"
#include "records/portable_math.h"

namespace {

using dorvane::bit_cast;

struct Random {
    uint64_t state;
    uint64_t next() {  // xorshift64*
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1Dull;
    }
    double unit() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    double in(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // A float-valued double in [lo, hi], as the program's Real quantities are.
    double real_in(double lo, double hi) { return static_cast<float>(in(lo, hi)); }
    float any_float() { return bit_cast<float>(static_cast<uint32_t>(next() >> 32)); }
    double any_double() { return bit_cast<double>(next()); }
};

std::FILE* out;

void line(const char* what, uint64_t arg, const std::string& result) {
    std::fprintf(out, "%s %016" PRIx64 " %s\n", what, arg, result.c_str());
}

std::string bits(double v) {
    char text[24];
    std::snprintf(text, sizeof text, "%016" PRIx64, bit_cast<uint64_t>(v));
    return text;
}

std::string float_text(float v) {
    std::string text;
    dorvane::decimal::append_shortest_float(text, v);
    return text;
}

// Floats the shortest text is hard on: powers of two (a lopsided
// interval), their neighbours, integers about 2^24 and the powers of ten,
// the smallest and largest, and decimals as the exports hold them.
void float_texts(Random& rnd, int count) {
    auto put = [](float v) { line("to_chars", bit_cast<uint32_t>(v), float_text(v)); };
    for (int e = -149; e <= 127; ++e)
        for (float v : {std::ldexp(1.0f, e), std::nextafter(std::ldexp(1.0f, e), 0.0f),
                        std::nextafter(std::ldexp(1.0f, e), INFINITY)})
            put(v), put(-v);
    for (float p = 1; p < 1e38f; p *= 10) put(p), put(std::nextafter(p, 0.0f)), put(std::nextafter(p, INFINITY));
    for (int i = (1 << 24) - 40; i < (1 << 24) + 40; ++i) put(static_cast<float>(i));
    for (float v : {0.0f, -0.0f, INFINITY, -INFINITY, NAN, -NAN, 2097152.25f, 1.2345679e10f, 1e-5f, 1.25e-4f})
        put(v);
    for (int i = 0; i < count; ++i) put(rnd.any_float());
    for (int i = 0; i < count; ++i) put(static_cast<float>(static_cast<double>(rnd.next() % 2000000) / 1000.0 - 1000));
    for (int i = 0; i < count; ++i) put(static_cast<float>(rnd.in(-1e5, 1e5)));
}

void fixed_texts(Random& rnd, int count) {
    std::string text(1500, '\0');
    for (int i = 0; i < count; ++i) {
        double v = rnd.any_double();
        if (!std::isfinite(v)) continue;
        const auto r = dorvane::charconv::to_chars(text.data(), text.data() + text.size(), v,
                                                   std::chars_format::fixed, 1074);
        line("fixed", bit_cast<uint64_t>(v), std::string(text.data(), r.ptr));
    }
}

// Texts read as floats: by from_chars, and numbers (digits, point,
// exponent) by strtof as the F input editing calls it.
void float_reading(Random& rnd, int count) {
    const char* odd[] = {"1e-50", "7e-46", "1e-45", "1.4e-45", "1e-40", "3.4028235e38", "3.4028236e38", "1e39",
                         "inf", "-Infinity", "infin", "nan", "nan(x_1)", "nan(", "-nan", "+1", " 1", "1e", "1e+",
                         ".5", "5.", ".", "-", "-.5", "0x1p3", "1E5", "00012", "-0", "2097152.25", "16777217"};
    auto put = [](const std::string& text, bool number) {
        float v = 12345.0f;
        const auto r = dorvane::charconv::from_chars(text.data(), text.data() + text.size(), v);
        const float s = number ? std::strtof(text.c_str(), nullptr) : 0.0f;
        char result[80];
        // The errno values differ between the C libraries: named, not numbered.
        const char* error = r.ec == std::errc() ? "ok" : r.ec == std::errc::invalid_argument ? "invalid" : "range";
        std::snprintf(result, sizeof result, "%08" PRIx32 " %d %s %08" PRIx32, bit_cast<uint32_t>(v),
                      static_cast<int>(r.ptr - text.data()), error, bit_cast<uint32_t>(s));
        line(("from_chars \"" + text + "\"").c_str(), text.size(), result);
    };
    for (const char* t : odd) put(t, false);
    for (int i = 0; i < count; ++i) {
        char text[64];
        const int digits = 1 + static_cast<int>(rnd.next() % 12);
        const int point = static_cast<int>(rnd.next() % (digits + 1));
        std::string s;
        for (int d = 0; d < digits; ++d) {
            if (d == point) s += '.';
            s += static_cast<char>('0' + rnd.next() % 10);
        }
        std::snprintf(text, sizeof text, "%se%d", s.c_str(), static_cast<int>(rnd.next() % 90) - 50);
        put(text, true);
    }
}

// The number formats of printf the program writes with.
void printf_formats(Random& rnd, int count) {
    const char* formats[] = {"%.7g", "%.9g", "%.0f", "%.1f", "%.2f", "%.3f", "%.4f", "%.6f"};
    for (int i = 0; i < count; ++i) {
        // Divided by an exact power of ten: the arguments take nothing from a math library.
        constexpr double kTens[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};
        const double v = i % 2 ? rnd.real_in(-2000, 2000) : rnd.in(-1e6, 1e6) / kTens[rnd.next() % 12];
        std::string all;
        for (const char* f : formats) {
            char text[64];
            std::snprintf(text, sizeof text, f, v);
            all += text;
            all += ' ';
        }
        line("printf", bit_cast<uint64_t>(v), all);
    }
}

// The math functions of the program, on arguments as it passes them (float
// values in the ranges of its quantities) and on any double.
void math_functions(Random& rnd, int count) {
    struct Function {
        const char* name;
        double (*f)(double);
        double lo, hi;
    };
    const Function functions[] = {
        {"sin", [](double x) { return dorvane::math::sin(x); }, -7, 7},
        {"cos", [](double x) { return dorvane::math::cos(x); }, -7, 7},
        {"tan", [](double x) { return dorvane::math::tan(x); }, -1.6, 1.6},
        {"asin", [](double x) { return dorvane::math::asin(x); }, -1, 1},
        {"acos", [](double x) { return dorvane::math::acos(x); }, -1, 1},
        {"exp", [](double x) { return dorvane::math::exp(x); }, -20, 20},
        {"log", [](double x) { return dorvane::math::log(x); }, 0, 1e5},
        {"log10", [](double x) { return dorvane::math::log10(x); }, 0, 1e5},
        {"sqrt", [](double x) { return std::sqrt(x); }, 0, 1e5},  // IEEE: exact
    };
    for (const Function& f : functions) {
        for (int i = 0; i < count; ++i) {
            const double x = rnd.real_in(f.lo, f.hi);
            line(f.name, bit_cast<uint64_t>(x), bits(f.f(x)));
        }
        for (int i = 0; i < count; ++i) {
            const double x = rnd.in(f.lo, f.hi);
            line(f.name, bit_cast<uint64_t>(x), bits(f.f(x)));
        }
        for (int i = 0; i < count / 4; ++i) {
            const double x = rnd.any_double();
            line(f.name, bit_cast<uint64_t>(x), bits(f.f(x)));
        }
    }
    for (int i = 0; i < count; ++i) {
        const double x = i % 2 ? rnd.real_in(0, 5000) : rnd.in(0, 5000);
        const double y = i % 2 ? rnd.real_in(0, 2) : rnd.in(-3, 3);
        line("pow", bit_cast<uint64_t>(x), bits(y) + " " + bits(dorvane::math::pow(x, y)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: numeric_twin COUNT SEED OUT\n");
        return 2;
    }
    const int count = std::atoi(argv[1]);
    Random rnd{std::strtoull(argv[2], nullptr, 10) | 1};
    out = std::fopen(argv[3], "w");
    if (!out) return 1;
    float_texts(rnd, count);
    fixed_texts(rnd, count / 100);
    float_reading(rnd, count / 10);
    printf_formats(rnd, count / 10);
    math_functions(rnd, count);
    return std::fclose(out) == 0 ? 0 : 1;
}
