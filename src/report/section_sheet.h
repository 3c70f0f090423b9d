#pragma once

#include "network/network_run.h"
#include "report/cell_styles.h"
#include "report/parameter.h"
#include "report/workbook.h"

#include <vector>

// The sheet "Участки": the classic table of the aerodynamic calculation, as
// it is printed and handed in. The main direction from the fan to its far end,
// a line of its totals, then the branches under the section they leave at the
// end of, each with its residual. The sections' remarks are on the sheet
// "Замечания" (remarks_sheet.h); here a "!" marks the sections that have some.

namespace velor::report {

// tolerance: %, the residual above which a branch is off balance.
void writeSectionSheet(Workbook& book, CellStyles& styles, const network::WorkedNetwork& network,
                       double tolerance, const std::vector<Parameter>& parameters);

} // namespace velor::report
