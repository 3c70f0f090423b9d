#include "report/network_workbook.h"

#include "report/main_direction_sheet.h"
#include "report/parameters_sheet.h"
#include "report/remarks_sheet.h"
#include "report/row_sheet.h"
#include "report/section_sheet.h"

namespace velor::report {
namespace {

void writeRows(Workbook& book, CellStyles& styles, const network::NetworkInput& input,
               const KeptRowNumbers& kept) {
    RowSheet sheet(book, styles, "Элементы", input.header, input.columns, kept.size());
    std::vector<std::string> scratch;
    std::vector<double> inputNumbers;
    for (std::size_t index = 0; index < kept.size(); ++index) {
        const KeptRowNumbers::Notes& notes = kept.notes(index);
        const std::span<const std::string> fields = input.rows.fields(index, scratch);
        sheet.readInputNumbers(fields, inputNumbers);
        sheet.row(fields, inputNumbers, kept.numbers(index), notes.error, notes.warnings);
    }
    sheet.finish();
}

} // namespace

void writeNetworkWorkbook(const std::string& path, const NetworkReport& report) {
    Workbook book(path);
    CellStyles styles(book);
    writeSectionSheet(book, styles, report.network, report.tolerance, report.parameters);
    writeRemarksSheet(book, styles, report.network, report.remarks, report.parameters);
    writeRows(book, styles, report.network.input, report.rows);
    writeMainDirection(book, styles, report.network, report.rows);
    writeParameters(book, styles, report.parameters);
    book.describe("Аэродинамический расчёт сети воздуховодов", "Аэродинамический расчёт");
    book.close();
}

} // namespace velor::report
