#pragma once

#include "network/network_run.h"
#include "report/kept_row_numbers.h"
#include "report/parameter.h"

#include <string>
#include <vector>

// A network as the workbook an engineer hands in: the sheet "Участки" with the
// section table of the aerodynamic calculation (the main direction in bold, a
// residual over the tolerance in red), "Элементы" with every row and its
// figures, "Магистраль" with the pressure along the main direction and its
// chart, and "Параметры".

namespace velor::report {

// Written to path; throws table::OutputFailure. tolerance: %, the residual
// above which a branch is shown red.
void writeNetworkWorkbook(const std::string& path, const network::WorkedNetwork& network,
                          const KeptRowNumbers& rows, double tolerance,
                          const std::vector<Parameter>& parameters);

} // namespace velor::report
