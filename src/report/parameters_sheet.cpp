#include "report/parameters_sheet.h"

#include "report/sheet_writer.h"

namespace velor::report {

void writeParameters(Workbook& book, CellStyles& styles, const std::vector<Parameter>& parameters) {
    SheetWriter cells(book.addSheet("Параметры"));
    lxw_format* heading = styles({.bold = true});
    cells.nextRow();
    cells.heading(0, "Параметр", heading);
    cells.heading(1, "Значение", heading);
    cells.heading(2, "Единица", heading);
    cells.fits(1, 14);
    for (const Parameter& parameter : parameters) {
        cells.nextRow();
        cells.text(0, parameter.name, nullptr);
        if (parameter.number)
            cells.number(1, *parameter.number, nullptr);
        else
            cells.text(1, parameter.text, nullptr);
        cells.text(2, parameter.unit, nullptr);
    }
    cells.setWidths();
}

} // namespace velor::report
