#include "cli/route_files.h"

#include "cli/buffered_messages.h"
#include "cli/diagnostic_printer.h"
#include "cli/exit_status.h"
#include "cli/file_access.h"
#include "cli/workbook_writers.h"
#include "report/sheet_limits.h"
#include "route/route_run.h"
#include "system/temporary_files.h"
#include "table/row_count.h"

#include <cerrno>
#include <cstring>

namespace velor::cli {
namespace {

// The route read once to count its rows: a workbook's sheet holds so many, and
// the user is told before anything is worked out. A route that cannot be read
// again (a pipe) is read from a copy kept meanwhile. Nothing, said, when the
// route does not fit or cannot be read.
std::optional<Stream> countedForSheet(Stream in, const std::string& name,
                                      text::TextEncoding encoding, std::size_t& counted) {
    const bool rereadable = std::fseek(in.stream, 0, SEEK_CUR) == 0;
    File copy(rereadable ? nullptr : system::temporaryFile(), std::fclose);
    if (!rereadable && !copy) {
        std::fprintf(stderr, "velor-calc: не удалось создать временный файл в %s: %s\n",
                     system::temporaryDirectory().c_str(), std::strerror(errno));
        return std::nullopt;
    }
    const std::optional<std::size_t> rows = table::countRows(in.stream, encoding, copy.get());
    if (copy && (std::fflush(copy.get()) != 0 || std::ferror(copy.get()))) {
        std::fprintf(stderr,
                     "velor-calc: %s: не удалось сохранить копию во временном файле в %s: %s\n",
                     name == "-" ? standardInput : name.c_str(),
                     system::temporaryDirectory().c_str(), std::strerror(errno));
        return std::nullopt;
    }
    if (!rows) {
        std::fprintf(stderr, "velor-calc: не удалось прочитать %s\n", name.c_str());
        return std::nullopt;
    }
    if (*rows > report::routeRowsPerSheet) {
        std::fprintf(stderr,
                     "velor-calc: в маршруте %zu строк, а лист .xlsx вмещает %zu (%zu "
                     "строк с заголовком и итогом): выведите его в CSV\nСправка: velor-calc "
                     "--help\n",
                     *rows, report::routeRowsPerSheet, report::sheetRows);
        return std::nullopt;
    }
    counted = *rows;
    if (copy) {
        std::FILE* stream = copy.get();
        in = Stream{std::move(copy), stream};
    }
    std::rewind(in.stream);
    return in;
}

} // namespace

int runRouteFiles(const std::string& route, const std::string& output, OutputFormat format,
                  const duct::Settings& settings, text::TextEncoding encoding,
                  std::vector<report::Parameter> parameters, bool strict) {
    std::optional<Stream> in = openInput(route);
    if (!in)
        return UsageError;
    std::optional<Output> out = openOutput(output, in->stream, "сам маршрут");
    if (!out)
        return UsageError;
    const report::WorkbookWriters* writers = nullptr;
    std::size_t rows = 0;
    if (format == OutputFormat::Xlsx) {
        writers = workbookWriters();
        if (!writers)
            return UsageError;
        in = countedForSheet(std::move(*in), route, encoding, rows);
        if (!in)
            return UsageError;
    }
    // From here on every message goes through the printer, held and written
    // out in large writes, in order, the last when the route is done.
    BufferedMessages messages;
    DiagnosticPrinter printer(route, output, messages.stream());
    route::RouteSummary summary;
    if (writers) {
        summary = writers->route(in->stream, out->nameOfFile(), parameters, rows, settings,
                                 encoding, printer);
    } else {
        std::FILE* stream = out->stream();
        if (!stream) {
            printer.report({0, table::Diagnostic::Kind::WriteFailed, std::strerror(errno)});
            return UsageError;
        }
        summary = route::runRoute(in->stream, stream, printer, settings, encoding);
    }
    // A route that could not be worked out leaves the file that was there.
    if (summary.finished && !out->finish()) {
        printer.report({0, table::Diagnostic::Kind::WriteFailed, std::strerror(errno)});
        return UsageError;
    }
    if (summary.finished)
        printer.summarize(summary);
    return statusOf(summary, strict);
}

} // namespace velor::cli
