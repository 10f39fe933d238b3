#include "export/number_text.h"

namespace dorvane {

std::string number_text(float v) {
    TextBuffer out;
    append_number(out, v);
    return out.str();
}

}  // namespace dorvane
