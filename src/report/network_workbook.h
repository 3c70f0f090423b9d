#pragma once

#include "network/network_run.h"
#include "report/kept_row_numbers.h"
#include "report/parameter.h"

#include "table/diagnostics.h"

#include <span>
#include <string>
#include <vector>

// A network as the workbook an engineer hands in: the sheet "Участки" with the
// section table of the aerodynamic calculation (section_sheet.h), "Замечания"
// with its errors and warnings, "Элементы" with every row and its figures,
// "Магистраль" with the pressure along the main direction and its chart, and
// "Параметры".

namespace velor::report {

struct NetworkReport {
    const network::WorkedNetwork& network;
    const KeptRowNumbers& rows;
    // What the calculation told, as velor-calc told it, in its order.
    std::span<const table::Diagnostic> remarks;
    double tolerance; // %, the residual above which a branch is shown red
    const std::vector<Parameter>& parameters;
};

// Written to path; throws table::OutputFailure.
void writeNetworkWorkbook(const std::string& path, const NetworkReport& report);

} // namespace velor::report
