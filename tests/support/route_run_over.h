#pragma once

#include "route/route_run.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// A route run over a file's bytes in memory, with what it wrote and what it
// said; messages name the file "route.csv".
struct RouteRunOver {
    velor::route::RouteStatus status;
    std::string out;
    std::string messages;
};

inline RouteRunOver runRouteOver(std::string file, const velor::route::Settings& settings = {}) {
    // An empty file is no stream to fmemopen: an empty temporary file stands in.
    std::FILE* in = file.empty() ? std::tmpfile() : fmemopen(file.data(), file.size(), "r");
    char* outText = nullptr;
    std::size_t outSize = 0;
    char* messageText = nullptr;
    std::size_t messageSize = 0;
    std::FILE* out = open_memstream(&outText, &outSize);
    std::FILE* messages = open_memstream(&messageText, &messageSize);
    const velor::route::RouteStatus status =
        velor::route::runRoute(in, "route.csv", out, messages, settings);
    std::fclose(in);
    std::fclose(out);
    std::fclose(messages);
    RouteRunOver ran{status, std::string(outText, outSize), std::string(messageText, messageSize)};
    std::free(outText);
    std::free(messageText);
    return ran;
}
