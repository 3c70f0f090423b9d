#pragma once

#include "report/cell_styles.h"
#include "report/workbook.h"

#include <optional>
#include <string>
#include <vector>

// The sheet "Параметры": what a report's figures depend on, one a line, with
// its value and its unit.

namespace velor::report {

struct Parameter {
    std::string name;
    std::optional<double> number; // else the text
    std::string text;
    std::string unit;
    const char* numberFormat = nullptr; // Excel's; nullptr for its General
};

void writeParameters(Workbook& book, CellStyles& styles, const std::vector<Parameter>& parameters);

} // namespace velor::report
