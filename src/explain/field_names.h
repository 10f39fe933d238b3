// The names the explainer gives the fields a READ takes: the labels of the
// table of quantities, found from where the READ stores them.
#pragma once

#include <string_view>

#include "records/run_state.h"

namespace dorvane {

// Label of the input field stored at p ("WCINL", "PR.RG.CONS"), or "" when
// p is not a field of f.
std::string_view input_field_name(const InputFields& f, const Real* p);

// Label of item k of a reading: free format (S.DIAL, PR.DIA), the short
// layout's twelve fields, or the twelve of the standard and extended
// layouts; "" past the last.
std::string_view reading_field_name(bool list_directed, bool short_layout, int k);

}  // namespace dorvane
