// What the C++ library of the web build (emscripten's libc++) lacks:
// std::bit_cast, and std::to_chars / std::from_chars of floating-point
// values (the shortest text of a float is decimal/shortest_float_text.h's).
// Where the library has them (libstdc++) the standard functions are used;
// the fallbacks are built everywhere, so that the tests hold them against
// the standard ones byte for byte.
#pragma once

#include <charconv>

namespace dorvane {

// std::bit_cast, as every library implements it.
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

namespace fallback {

// std::to_chars(first, last, v, std::chars_format::fixed, precision).
std::to_chars_result to_chars(char* first, char* last, double v, std::chars_format fixed, int precision);

// std::from_chars(first, last, v) in the general format: a value that
// rounds to zero or beyond the largest float is out of range (v unchanged).
std::from_chars_result from_chars(const char* first, const char* last, float& v);

}  // namespace fallback

// The program's to_chars and from_chars, integers included.
namespace charconv {
using std::from_chars;
using std::to_chars;
#ifndef __cpp_lib_to_chars
using fallback::from_chars;
using fallback::to_chars;
#endif
}  // namespace charconv

}  // namespace dorvane
