#include "report/route_workbook.h"

#include "route/written_row.h"

namespace velor::report {

RouteWorkbook::RouteWorkbook(const std::string& path, std::vector<Parameter> parameters,
                             std::size_t rows)
    : m_book(path), m_styles(m_book), m_parameters(std::move(parameters)), m_rows(rows) {}

void RouteWorkbook::start(const route::RouteStart& start) {
    m_sheet.emplace(m_book, m_styles, "Маршрут", start.names, start.context.columns,
                    m_rows);
}

void RouteWorkbook::row(std::span<const std::string> fields, const route::RowOutcome& outcome,
                        const route::RunningTotal& total) {
    const route::RowFigures* figures = outcome.figures ? &*outcome.figures : nullptr;
    m_sheet->row(fields, rowNumbersOf(figures, total.value), outcome.error,
                 route::joined(outcome.warnings));
}

void RouteWorkbook::finish(const route::RouteSummary& summary) {
    m_sheet->totals(summary.total, summary.failed, summary.warned);
    m_sheet->finish();
    writeParameters(m_book, m_styles, m_parameters);
    m_book.describe("Расчёт маршрута воздуховодов", "Аэродинамический расчёт");
    m_book.close();
}

} // namespace velor::report
