#include "report/parameters_sheet.h"

#include <algorithm>

namespace velor::report {

void writeParameters(Workbook& book, CellStyles& styles, const std::vector<Parameter>& parameters) {
    lxw_worksheet* sheet = book.addSheet("Параметры");
    lxw_format* heading = styles({.bold = true});
    check(worksheet_write_string(sheet, 0, 0, "Параметр", heading));
    check(worksheet_write_string(sheet, 0, 1, "Значение", heading));
    check(worksheet_write_string(sheet, 0, 2, "Единица", heading));
    double nameWidth = widthFor("Параметр");
    double valueWidth = widthFor("Значение");
    lxw_row_t row = 1;
    for (const Parameter& parameter : parameters) {
        check(worksheet_write_string(sheet, row, 0, cellText(parameter.name).c_str(), nullptr));
        if (parameter.number)
            check(worksheet_write_number(sheet, row, 1, *parameter.number, styles({.places = asIs})));
        else
            check(worksheet_write_string(sheet, row, 1, cellText(parameter.text).c_str(), nullptr));
        if (!parameter.unit.empty())
            check(worksheet_write_string(sheet, row, 2, parameter.unit.c_str(), nullptr));
        nameWidth = std::max(nameWidth, widthFor(parameter.name));
        valueWidth = std::max(valueWidth, parameter.number ? 14.0 : widthFor(parameter.text));
        ++row;
    }
    check(worksheet_set_column(sheet, 0, 0, nameWidth, nullptr));
    check(worksheet_set_column(sheet, 1, 1, valueWidth, nullptr));
    check(worksheet_set_column(sheet, 2, 2, 10, nullptr));
}

} // namespace velor::report
