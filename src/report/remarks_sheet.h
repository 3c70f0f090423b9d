#pragma once

#include "network/network_run.h"
#include "report/cell_styles.h"
#include "report/parameter.h"
#include "report/workbook.h"
#include "table/diagnostics.h"

#include <span>
#include <vector>

// The sheet "Замечания": the errors and warnings of a network in velor-calc's
// words, one a line, with the section and the file's line each is of: what
// failed first, then what warns, each in the order told. The tables mark the
// sections and rows they are of.

namespace velor::report {

void writeRemarksSheet(Workbook& book, CellStyles& styles, const network::WorkedNetwork& network,
                       std::span<const table::Diagnostic> remarks,
                       const std::vector<Parameter>& parameters);

} // namespace velor::report
