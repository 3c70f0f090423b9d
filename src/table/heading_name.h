#pragma once

#include <string_view>

// A column's heading as engineers write it: its name, then perhaps its unit
// after a comma or in brackets ("Расход, м3/ч", "Расход (м³/ч)", "Длина [м]").

namespace velor::table {

// The heading's name: the heading up to its first comma outside brackets,
// without a bracketed part at its end and without the spaces around it.
// Empty for a heading that is all unit ("(м3/ч)").
std::string_view headingName(std::string_view heading);

} // namespace velor::table
