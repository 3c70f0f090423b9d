#pragma once

#include "route/route_output.h"
#include "table/writer.h"

#include <cstdio>
#include <optional>

// A route written back as CSV, in its input's delimiter, line ends and
// encoding: the header, then every row with its computed columns.

namespace velor::route {

class CsvRouteOutput : public RouteOutput {
public:
    explicit CsvRouteOutput(std::FILE* out) : m_writer(out) {}

    bool keepsFigures() const override { return false; }
    void encodeAs(text::TextEncoding encoding) override { m_writer.encodeAs(encoding); }
    void start(const RouteStart& start) override;
    void row(std::span<const std::string> fields, const duct::RowOutcome& outcome,
             const RunningTotal& total) override;
    void finish(const RouteSummary&) override { m_writer.flush(); }

private:
    table::Writer m_writer;
    const duct::RowContext* m_context = nullptr;
    std::string m_lineEnd;
};

} // namespace velor::route
