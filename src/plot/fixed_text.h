// Numbers of the page and the charts as text: fixed formatting (the bytes
// of "%.*f"), so the same values give the same file, and never "-0": a
// negative value that rounds to zero is written without its sign.
#pragma once

#include <string>

namespace dorvane::plot {

// decimals from 0 to 100.
void append_fixed(std::string& out, double v, int decimals);
std::string fixed_text(double v, int decimals);

}  // namespace dorvane::plot
