#pragma once

#include "network/network_run.h"
#include "report/cell_styles.h"
#include "report/workbook.h"

#include <cstddef>
#include <vector>

// The sheet "Магистраль": the pressure the air has lost by the far end of each
// section of the main direction, from the fan outward, and its chart.

namespace velor::report {

// The main direction's sections, from the fan's outward.
std::vector<std::size_t> mainDirectionOf(const std::vector<network::Section>& sections);

void writeMainDirection(Workbook& book, CellStyles& styles, const network::WorkedNetwork& network);

} // namespace velor::report
