#pragma once

#include "network/network_run.h"
#include "route/route_run.h"
#include "table/diagnostics.h"

#include <cstdio>
#include <string>

// velor-calc's messages on standard error, as compilers write theirs:
// "маршрут.csv:12: предупреждение: …" for a row, "velor-calc: маршрут.csv: …"
// for the file as a whole.

namespace velor::cli {

class DiagnosticPrinter : public table::DiagnosticSink {
public:
    // source: how the input is named ("-" is standard input); empty for a
    // row given on the command line, whose messages name no line.
    // output: how the output is named, for a failed write.
    DiagnosticPrinter(std::string source, std::string output, std::FILE* messages);

    void report(const table::Diagnostic& diagnostic) override;

    // After the last row: the total and how the rows went.
    void summarize(const route::RouteSummary& summary);
    // After a network: its system, its main direction and the fan's pressure,
    // how the balancing and the sections went, and the rows that warn.
    void summarize(const network::NetworkSummary& summary);

private:
    std::string m_source;
    std::string m_output;
    std::FILE* m_messages;
};

// How standard input and output are named in messages.
inline constexpr const char* standardInput = "стандартный ввод";
inline constexpr const char* standardOutput = "стандартный вывод";

} // namespace velor::cli
