#pragma once

#include "report/cell_styles.h"
#include "report/parameter.h"
#include "report/workbook.h"

#include <vector>

// The sheet "Параметры": what a report's figures depend on, one a line, with
// its value and its unit.

namespace velor::report {

void writeParameters(Workbook& book, CellStyles& styles, const std::vector<Parameter>& parameters);

} // namespace velor::report
