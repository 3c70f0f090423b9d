/*
 * Writes the sheet "Параметры": a bold heading, then one line per Parameter in the vector's order,
 * with name, value and unit. It is set on A4, one page across.
 */
#include "report/parameters_sheet.h"

#include "report/sheet_writer.h"

namespace velor::report {

void writeParameters(Workbook& book, CellStyles& styles, const std::vector<Parameter>& parameters) {
    lxw_worksheet* sheet = book.addSheet("Параметры");
    SheetWriter cells(sheet);
    lxw_format* heading = styles({.bold = true});
    cells.nextRow();
    cells.heading(0, "Параметр", heading);
    cells.heading(1, "Значение", heading);
    cells.heading(2, "Единица", heading);
    cells.fits(1, 14);
    for (const Parameter& parameter : parameters) {
        cells.nextRow();
        cells.text(0, parameter.name, nullptr);
        // A number gets a style only when it has a numberFormat; otherwise it takes Excel's
        // general format. A parameter without a number shows its text instead.
        if (parameter.number)
            cells.number(1, *parameter.number,
                         parameter.numberFormat ? styles({.numberFormat = parameter.numberFormat})
                                                : nullptr);
        else
            cells.text(1, parameter.text, nullptr);
        cells.text(2, parameter.unit, nullptr);
    }
    cells.setWidths();
    constexpr uint8_t a4 = 9;
    worksheet_set_paper(sheet, a4);
    // The 0 leaves the page count down free, as many pages as the lines need.
    worksheet_fit_to_pages(sheet, 1, 0); // one page across
}

} // namespace velor::report
