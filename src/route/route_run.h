#pragma once

#include "route/route_columns.h"
#include "route/route_row.h"

#include <cstdio>
#include <string_view>

// A whole route: read from a CSV file as it streams in, every row worked out
// and written back in order with its columns untouched, followed by the
// computed columns. A row that fails gets its error column and a line on the
// error stream; the rows after it go on.

namespace velor::route {

enum RouteStatus : int {
    AllRowsWorkedOut = 0,
    SomeRowsFailed = 1,
    UsageError = 2, // unreadable, no header, no element column, a computed column given
};

// name is how messages call the input ("route.csv:12: ..."). Closes nothing.
RouteStatus runRoute(std::FILE* in, std::string_view name, std::FILE* out, std::FILE* messages,
                     const Settings& settings);

} // namespace velor::route
