// Pieces of the HTML page's text: escaped text, numbers with a fixed
// number of decimals (a dash for a value that is not finite), and tables
// of labelled values.
#pragma once

#include <string>

namespace dorvane::plot {

// Text made safe in HTML (the same escaping as the charts' XML).
std::string esc(const std::string& s);

// v with `decimals` decimals, never "-0"; an em dash when v is not finite.
std::string num(double v, int decimals);

// Trailing blanks removed (the fixed-width names and titles of the input).
std::string trimmed(const std::string& s);

// A table of rows "label | value | unit" under a caption.
class LabelledTable {
public:
    explicit LabelledTable(const std::string& caption, const std::string& css_class = "values");
    // value is HTML already (from num, or escaped).
    void row(const std::string& label, const std::string& value, const std::string& unit = "");
    std::string done() const;

private:
    std::string html_;
};

}  // namespace dorvane::plot
