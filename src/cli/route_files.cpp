#include "cli/route_files.h"

#include "cli/diagnostic_printer.h"
#include "cli/exit_status.h"
#include "cli/file_access.h"
#include "route/route_run.h"

#include <cerrno>
#include <cstring>

namespace velor::cli {

int runRouteFiles(const std::string& route, const std::string& output,
                  const route::Settings& settings, route::TextEncoding encoding) {
    std::optional<Stream> in = openInput(route);
    if (!in)
        return UsageError;
    std::optional<Stream> out = openOutput(output, in->stream, "сам маршрут");
    if (!out)
        return UsageError;
    DiagnosticPrinter printer(route, output, stderr);
    const route::RouteSummary summary =
        route::runRoute(in->stream, out->stream, printer, settings, encoding);
    if (summary.finished && !closeOutput(*out)) {
        printer.report({0, route::Diagnostic::Kind::WriteFailed, std::strerror(errno)});
        return UsageError;
    }
    if (summary.finished)
        printer.summarize(summary);
    return statusOf(summary);
}

} // namespace velor::cli
