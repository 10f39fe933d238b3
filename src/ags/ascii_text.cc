#include "ags/ascii_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace dorvane::ags {

namespace {

// One character decoded from UTF-8; length is the bytes it took. An
// ill-formed sequence (the longest start of one that could still have
// become a character) is one character that is not valid.
struct Decoded {
    char32_t code;
    size_t length;
    bool valid;
};

Decoded decode(std::string_view s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return {c, 1, true};
    int length = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) length = 2;
    else if (c == 0xE0) length = 3, lo = 0xA0;
    else if (c == 0xED) length = 3, hi = 0x9F;
    else if (c >= 0xE1 && c <= 0xEF) length = 3;
    else if (c == 0xF0) length = 4, lo = 0x90;
    else if (c >= 0xF1 && c <= 0xF3) length = 4;
    else if (c == 0xF4) length = 4, hi = 0x8F;
    if (length == 0) return {0, 1, false};
    char32_t code = c & (0x7F >> length);
    size_t n = 1;
    for (; n < static_cast<size_t>(length) && i + n < s.size(); ++n) {
        const unsigned char b = static_cast<unsigned char>(s[i + n]);
        if (n == 1 ? (b < lo || b > hi) : (b < 0x80 || b > 0xBF)) break;
        code = (code << 6) | (b & 0x3F);
    }
    return {code, n, n == static_cast<size_t>(length)};
}

// U+00A0..U+00BF, signs; "?" where ASCII has no fair spelling. By rows:
// no-break space, inverted !, cent, pound, currency, yen, broken bar,
// section; diaeresis, copyright, ordinal a, guillemet, not, soft hyphen,
// registered, macron; degree, plus-minus, superscripts 2 and 3, acute,
// micro, pilcrow, middle dot; cedilla, superscript 1, ordinal o,
// guillemet, fractions, inverted ?.
constexpr std::array<std::string_view, 32> kLatin1Signs = {
    " ",   "!",   "c", "GBP", "?",   "JPY", "|",   "?",  //
    "?",   "(C)", "a", "<<",  "?",   "",    "(R)", "?",  //
    "deg", "+/-", "2", "3",   "'",   "u",   "?",   ".",  //
    ",",   "1",   "o", ">>",  "1/4", "1/2", "3/4", "?",  //
};

// U+00C0..U+00FF and U+0100..U+017F: the letter without its marks; '*'
// marks a letter spelt with two (kTwoLetters).
constexpr std::string_view kLatinLetters =
    "AAAAAA*CEEEEIIII" "DNOOOOO*OUUUUY**" "aaaaaa*ceeeeiiii" "dnooooo*ouuuuy*y"
    "AaAaAaCcCcCcCcDd" "DdEeEeEeEeEeGgGg" "GgGgHhHhIiIiIiIi" "Ii**JjKkkLlLlLlL"
    "lLlNnNnNn*NnOoOo" "Oo**RrRrRrSsSsSs" "SsTtTtTtUuUuUuUu" "UuUuWwYyYZzZzZzs";

struct Spelling {
    char32_t code;
    std::string_view ascii;
};

// Sorted by code.
constexpr Spelling kSpellings[] = {
    {0x00C6, "AE"}, {0x00D7, "x"}, {0x00DE, "TH"}, {0x00DF, "ss"}, {0x00E6, "ae"}, {0x00F7, "/"},
    {0x00FE, "th"}, {0x0132, "IJ"}, {0x0133, "ij"}, {0x0149, "'n"}, {0x0152, "OE"}, {0x0153, "oe"},
    {0x0394, "Delta"}, {0x03A3, "Sigma"}, {0x03A6, "Phi"}, {0x03A9, "Omega"},
    {0x03B1, "alpha"}, {0x03B2, "beta"}, {0x03B3, "gamma"}, {0x03B4, "delta"}, {0x03B5, "epsilon"},
    {0x03B8, "theta"}, {0x03BB, "lambda"}, {0x03BC, "u"}, {0x03BD, "nu"}, {0x03C0, "pi"},
    {0x03C1, "rho"}, {0x03C3, "sigma"}, {0x03C4, "tau"}, {0x03C6, "phi"}, {0x03C8, "psi"},
    {0x03C9, "omega"},
    {0x2002, " "}, {0x2003, " "}, {0x2009, " "}, {0x200A, " "}, {0x200B, ""},
    {0x2010, "-"}, {0x2011, "-"}, {0x2012, "-"}, {0x2013, "-"}, {0x2014, "-"}, {0x2015, "-"},
    {0x2018, "'"}, {0x2019, "'"}, {0x201A, "'"}, {0x201B, "'"},
    {0x201C, "\""}, {0x201D, "\""}, {0x201E, "\""}, {0x2022, "*"}, {0x2026, "..."},
    {0x2032, "'"}, {0x2033, "\""}, {0x20AC, "EUR"}, {0x2212, "-"}, {0x2248, "~"},
    {0x2264, "<="}, {0x2265, ">="}, {0xFEFF, ""},
};

std::string_view spelling_of(char32_t code) {
    if (code == '\t' || code == '\n' || code == '\r') return " ";
    if (code < 0x20 || (code >= 0x7F && code < 0xA0)) return "?";
    if (code < 0xC0) return kLatin1Signs[code - 0xA0];
    if (code < 0x180 && kLatinLetters[code - 0xC0] != '*') return kLatinLetters.substr(code - 0xC0, 1);
    const auto* end = std::end(kSpellings);
    const auto* at = std::lower_bound(std::begin(kSpellings), end, code,
                                      [](const Spelling& s, char32_t c) { return s.code < c; });
    return at != end && at->code == code ? at->ascii : "?";
}

}  // namespace

std::string ascii_text(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const Decoded d = decode(utf8, i);
        i += d.length;
        if (d.code == '\r' && utf8.substr(i, 1) == "\n") continue;  // CR LF: one line end, one space
        if (!d.valid) out += '?';
        else if (d.code >= 0x20 && d.code < 0x7F) out += static_cast<char>(d.code);
        else out += spelling_of(d.code);
    }
    return out;
}

bool is_utf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const Decoded d = decode(text, i);
        if (!d.valid) return false;
        i += d.length;
    }
    return true;
}

}  // namespace dorvane::ags
