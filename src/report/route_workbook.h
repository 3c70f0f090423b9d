#pragma once

#include "report/cell_styles.h"
#include "report/parameters_sheet.h"
#include "report/row_pipe.h"
#include "report/row_sheet.h"
#include "report/workbook.h"
#include "route/route_output.h"

#include <optional>
#include <string>
#include <vector>

// A route as the workbook an engineer hands in: the sheet "Маршрут" with every
// row and its figures and a totals line, and the sheet "Параметры". The file
// is written when the route is finished, not before.

namespace velor::report {

class RouteWorkbook : public route::RouteOutput {
public:
    // rows: how many the route has, counted beforehand.
    RouteWorkbook(const std::string& path, std::vector<Parameter> parameters, std::size_t rows);

    bool keepsFigures() const override { return true; }
    void start(const route::RouteStart& start) override;
    void row(std::span<const std::string> fields, const duct::RowOutcome& outcome,
             const route::RunningTotal& total) override;
    void finish(const route::RouteSummary& summary) override;

private:
    Workbook m_book;
    CellStyles m_styles;
    std::vector<Parameter> m_parameters;
    std::size_t m_rows;
    std::optional<RowSheet> m_sheet;
    std::optional<RowPipe> m_pipe; // into m_sheet: goes first
};

} // namespace velor::report
