/*
 * Writes the network's workbook in this sheet order: Участки, Замечания, Элементы, Магистраль,
 * Параметры. Then it sets the document's description and closes the book. All writers share one
 * Workbook and one CellStyles, so each look is made once per book. writeRows fills in each input
 * row as worked out before RowSheet writes it.
 */
#include "report/network_workbook.h"

#include "duct/columns.h"
#include "duct/row_figures_text.h"
#include "network/section_columns.h"
#include "report/main_direction_sheet.h"
#include "report/parameters_sheet.h"
#include "report/remarks_sheet.h"
#include "report/row_sheet.h"
#include "report/section_sheet.h"

#include <algorithm>
#include <cmath>

namespace velor::report {
namespace {

// Every row as it was worked out: an "auto" size as chosen, and a size or a
// flow the row takes from above as the one it took; its remarks on the sheet
// "Замечания".
void writeRows(Workbook& book, CellStyles& styles, const network::NetworkInput& input,
               const KeptRowNumbers& kept, const std::vector<Parameter>& parameters) {
    // kept.size() is 0 when the network did not fit a sheet. Then "Элементы" gets no rows.
    RowSheet sheet(book, styles, "Элементы", input.header, input.columns, kept.size(),
                   RowRemarks::Marked);
    // A place not below columns.width means the file has no such column. The row's cells are then
    // left as given.
    const std::size_t sizePlace = input.columns.place[duct::inputColumnAt("size")];
    const std::size_t flowPlace = input.columns.place[duct::inputColumnAt("flow")];
    std::vector<std::string> scratch;
    std::vector<std::string> fields;
    std::vector<double> inputNumbers;
    for (std::size_t index = 0; index < kept.size(); ++index) {
        const KeptRowNumbers::Notes& notes = kept.notes(index);
        // The fields are copied because the row is edited below and the span may point into
        // scratch.
        const std::span<const std::string> given = input.rows.fields(index, scratch);
        fields.assign(given.begin(), given.end());
        // A size chosen for "auto" or an empty size replaces the given one. A row shorter than
        // that place is first padded with empty cells.
        if (const std::string_view taken = kept.takenSize(index);
            !taken.empty() && sizePlace < input.columns.width) {
            fields.resize(std::max(fields.size(), sizePlace + 1));
            fields[sizePlace] = taken;
        }
        const RowNumbers& numbers = kept.numbers(index);
        // The flow is filled only where the row left it empty and figures[0] is a number. It is
        // written as text at flowPlaces, and a given flow is never overwritten.
        if (flowPlace < input.columns.width &&
            (flowPlace >= fields.size() || fields[flowPlace].empty()) &&
            !std::isnan(numbers.figures[0])) {
            fields.resize(std::max(fields.size(), flowPlace + 1));
            fields[flowPlace] = duct::figureText(numbers.figures[0], network::flowPlaces);
        }
        // The input numbers are read from the edited fields, so a filled size or flow is read like
        // a given one.
        sheet.readInputNumbers(fields, inputNumbers);
        sheet.row(fields, inputNumbers, numbers, notes.error, notes.warnings);
    }
    sheet.finishPrinted("Элементы", parameters);
}

} // namespace

void writeNetworkWorkbook(const std::string& path, const NetworkReport& report) {
    Workbook book(path);
    CellStyles styles(book);
    writeSectionSheet(book, styles, report.network, report.tolerance, report.parameters);
    writeRemarksSheet(book, styles, report.network, report.remarks, report.parameters);
    writeRows(book, styles, report.network.input, report.rows, report.parameters);
    writeMainDirection(book, styles, report.network, report.rows);
    writeParameters(book, styles, report.parameters);
    book.describe("Аэродинамический расчёт сети воздуховодов", "Аэродинамический расчёт");
    book.close();
}

} // namespace velor::report
