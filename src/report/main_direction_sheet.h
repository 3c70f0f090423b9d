#pragma once

#include "network/network_run.h"
#include "report/cell_styles.h"
#include "report/workbook.h"

// The sheet "Магистраль": the pressure the air has lost by the far end of each
// section of the main direction, from the fan outward, and its chart.

namespace velor::report {

void writeMainDirection(Workbook& book, CellStyles& styles, const network::WorkedNetwork& network);

} // namespace velor::report
