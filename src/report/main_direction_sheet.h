#pragma once

#include "network/network_run.h"
#include "report/cell_styles.h"
#include "report/kept_row_numbers.h"
#include "report/workbook.h"

// The sheet "Магистраль": the pressure diagram of the main direction. Its
// table gives a point at the fan (0 m, 0 Pa), one at the end of each row of
// the main direction's sections (a fitting or a piece of equipment a step up
// where it stands, a duct a slope along its length) and one at each section's
// end, named by its number; the chart draws them, x the distance from the fan,
// y the pressure lost by there. The chart holds its points itself too, for a
// viewer that does not work the sheet out.

namespace velor::report {

void writeMainDirection(Workbook& book, CellStyles& styles, const network::WorkedNetwork& network,
                        const KeptRowNumbers& rows);

} // namespace velor::report
