#pragma once

#include "network/network_input.h"
#include "network/network_model.h"

#include <cstdio>
#include <vector>

// A network's results as CSV, in the input's delimiter, decimal separator,
// line ends and encoding: the table of sections under the classic headings of
// the aerodynamic calculation, and every row with the route's computed columns.
// Throws route::OutputFailure at the first write that fails.

namespace velor::network {

inline constexpr std::string_view sectionColumns[] = {
    "section",  "parent",           "flow",        "size",        "length",
    "velocity", "dynamic_pressure", "lambda",      "friction",    "friction_loss",
    "zeta_sum", "local_loss",       "loss",        "path_loss",   "main",
    "residual", "diaphragm_zeta",   "diaphragm_n", "diaphragm_d", "warning",
    "error"};

// A section's warning column holds its own warnings and its rows'.
void writeSections(const std::vector<Section>& sections, const NetworkInput& input,
                   const std::vector<RowResult>& rows, std::FILE* out);

// total: the loss of the row's section down to this row.
void writeRows(const NetworkInput& input, const std::vector<RowResult>& results, std::FILE* out);

} // namespace velor::network
