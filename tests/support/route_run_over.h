#pragma once

#include "cli/diagnostic_printer.h"
#include "cli/exit_status.h"
#include "route/route_run.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// A route run over a file's bytes in memory, with what it wrote, what it said
// (as velor-calc says it, the file named "route.csv") and the exit status.
struct RouteRunOver {
    velor::cli::ExitStatus status;
    std::string out;
    std::string messages;
    velor::route::RouteSummary summary;
};

// A route run from a stream: a file, or a pipe, which cannot be read again.
inline RouteRunOver runRouteFrom(std::FILE* in, const velor::duct::Settings& settings = {}) {
    char* outText = nullptr;
    std::size_t outSize = 0;
    char* messageText = nullptr;
    std::size_t messageSize = 0;
    std::FILE* out = open_memstream(&outText, &outSize);
    std::FILE* messages = open_memstream(&messageText, &messageSize);
    velor::cli::DiagnosticPrinter printer("route.csv", "", messages);
    const velor::route::RouteSummary summary = velor::route::runRoute(in, out, printer, settings);
    std::fclose(out);
    std::fclose(messages);
    RouteRunOver ran{velor::cli::statusOf(summary), std::string(outText, outSize),
                     std::string(messageText, messageSize), summary};
    std::free(outText);
    std::free(messageText);
    return ran;
}

inline RouteRunOver runRouteOver(std::string file, const velor::duct::Settings& settings = {}) {
    // An empty file is no stream to fmemopen: an empty temporary file stands in.
    std::FILE* in = file.empty() ? std::tmpfile() : fmemopen(file.data(), file.size(), "r");
    RouteRunOver ran = runRouteFrom(in, settings);
    std::fclose(in);
    return ran;
}
