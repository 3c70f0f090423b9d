/*
 * Writes a route back as CSV through table::Writer. start() keeps the row context and line end and
 * writes the header. Each row() then appends the row's written text, its computed end and the line
 * end; it reads the context kept by start(), so start() comes first.
 */
#include "route/csv_route_output.h"

#include "duct/written_row.h"

namespace velor::route {

void CsvRouteOutput::start(const RouteStart& start) {
    m_context = &start.context;
    m_lineEnd = start.lineEnd;
    std::string& header = m_writer.buffer();
    if (start.byteOrderMark)
        header += text::byteOrderMark;
    duct::appendHeader(header, start.names, m_context->format);
    header += m_lineEnd;
    m_writer.rowDone();
}

void CsvRouteOutput::row(std::span<const std::string> fields, const duct::RowOutcome& outcome,
                         const RunningTotal& total) {
    std::string& out = m_writer.buffer();
    out += outcome.written;
    duct::appendRowEnd(out, total.shown, outcome.error, outcome.warnings, fields,
                       m_context->columns.width, m_context->format);
    out += m_lineEnd;
    m_writer.rowDone();
}

} // namespace velor::route
