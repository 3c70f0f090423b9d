/*
 * Writes a route into a workbook. start builds the "Маршрут" sheet and a RowPipe whose writer
 * thread hands each row to that sheet. row fills the pipe's next slot from the route's fields and
 * outcome. finish drains the pipe before the totals line, then closes the sheet, adds the
 * parameters sheet and closes the book.
 */
#include "report/route_workbook.h"

#include "duct/written_row.h"

#include <algorithm>

namespace velor::report {

RouteWorkbook::RouteWorkbook(const std::string& path, std::vector<Parameter> parameters,
                             std::size_t rows)
    : m_book(path), m_styles(m_book), m_parameters(std::move(parameters)), m_rows(rows) {}

void RouteWorkbook::start(const route::RouteStart& start) {
    m_sheet.emplace(m_book, m_styles, "Маршрут", start.names, start.context.columns, m_rows);
    m_pipe.emplace([this](const RowPipe::Row& row) {
        m_sheet->row(row.given(), row.inputNumbers, row.numbers, row.error, row.warnings);
    });
}

void RouteWorkbook::row(std::span<const std::string> fields, const duct::RowOutcome& outcome,
                        const route::RunningTotal& total) {
    const duct::RowFigures* figures = outcome.figures ? &*outcome.figures : nullptr;
    RowPipe::Row& row = m_pipe->next();
    // Slots are reused from batch to batch, so fields only grows; count marks how many of them
    // belong to this row.
    if (row.fields.size() < fields.size())
        row.fields.resize(fields.size());
    std::copy(fields.begin(), fields.end(), row.fields.begin());
    row.count = fields.size();
    m_sheet->readInputNumbers(fields, row.inputNumbers);
    row.numbers = rowNumbersOf(figures, total.value);
    row.error = outcome.error;
    row.warnings.clear();
    for (const std::string& warning : outcome.warnings)
        duct::addJoined(row.warnings, warning);
}

void RouteWorkbook::finish(const route::RouteSummary& summary) {
    m_pipe->finish();
    m_sheet->totals(summary);
    m_sheet->finish();
    writeParameters(m_book, m_styles, m_parameters);
    m_book.describe("Расчёт маршрута воздуховодов", "Аэродинамический расчёт");
    m_book.close();
}

} // namespace velor::report
