#pragma once

#include "route/route_row.h"
#include "route/text_encoding.h"

#include <string>

namespace velor::cli {

// `velor-calc network FILE -o OUT --rows ROWS`, as typed.
struct NetworkRequest {
    std::string file = "-";
    std::string output;
    std::string rows;
    std::string system = "supply";
    std::string tolerance = "10";
    std::string maxVelocity = "6";
    std::string sizes; // a file of the sizes ducts are chosen from
    route::TextEncoding encoding = route::TextEncoding::Unknown;
};

// The network read from FILE ("-": standard input), its section table written
// to OUT (standard output when empty or "-"), its rows to ROWS when given; the
// main direction and its loss said on standard error. Returns the exit status.
int runNetworkFiles(const NetworkRequest& request, const route::Settings& settings);

} // namespace velor::cli
