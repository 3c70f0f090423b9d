#pragma once

#include "route/route_row.h"
#include "route/text_encoding.h"

#include <string>

namespace velor::cli {

// `velor-calc route FILE -o OUT`: the route read from FILE ("-" for standard
// input) and written to OUT (standard output when empty or "-"). OUT is emptied only
// once it is known not to be the route itself. Returns the exit status.
int runRouteFiles(const std::string& route, const std::string& output,
                  const route::Settings& settings, route::TextEncoding encoding);

} // namespace velor::cli
