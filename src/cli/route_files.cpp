#include "cli/route_files.h"

#include "cli/diagnostic_printer.h"
#include "cli/exit_status.h"
#include "route/route_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace velor::cli {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// What the system knows of an open regular file; nothing for a terminal, a
// pipe, a device.
std::optional<struct stat> regularFile(std::FILE* file) {
    struct stat status {};
    if (fstat(fileno(file), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status;
}

bool sameFile(std::FILE* first, std::FILE* second) {
    const std::optional<struct stat> one = regularFile(first);
    const std::optional<struct stat> other = regularFile(second);
    return one && other && one->st_dev == other->st_dev && one->st_ino == other->st_ino;
}

int refused(const char* why, const std::string& file) {
    std::fprintf(stderr, why, file.c_str());
    return UsageError;
}

} // namespace

int runRouteFiles(const std::string& route, const std::string& output,
                  const route::Settings& settings, route::TextEncoding encoding) {
    const bool fromStdin = route == "-";
    File openedIn(fromStdin ? nullptr : std::fopen(route.c_str(), "rb"), std::fclose);
    if (!fromStdin && !openedIn)
        return refused("velor-calc: не удалось открыть %s\n", route);
    std::FILE* in = fromStdin ? stdin : openedIn.get();

    // Opened for appending: emptied only once it is known not to be the route
    // itself, which would be lost.
    const bool toStdout = output.empty() || output == "-";
    File openedOut(toStdout ? nullptr : std::fopen(output.c_str(), "ab"), std::fclose);
    if (!toStdout && !openedOut)
        return refused("velor-calc: не удалось открыть для записи %s\n", output);
    if (openedOut) {
        if (sameFile(in, openedOut.get()))
            return refused("velor-calc: %s — это сам маршрут: выберите другой файл\n", output);
        if (regularFile(openedOut.get()) && ftruncate(fileno(openedOut.get()), 0) != 0)
            return refused("velor-calc: не удалось записать %s\n", output);
    }
    DiagnosticPrinter printer(route, output, stderr);
    const route::RouteSummary summary =
        route::runRoute(in, openedOut ? openedOut.get() : stdout, printer, settings, encoding);
    if (summary.finished && openedOut && std::fclose(openedOut.release()) != 0) {
        printer.report({0, route::Diagnostic::Kind::WriteFailed, std::strerror(errno)});
        return UsageError;
    }
    if (summary.finished)
        printer.summarize(summary);
    return statusOf(summary);
}

} // namespace velor::cli
