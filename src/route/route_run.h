#pragma once

#include "duct/row.h"
#include "route/route_output.h"
#include "table/diagnostics.h"
#include "text/text_encoding.h"

#include <cstdio>

// A whole route: read from a CSV file as it streams in, every row worked out
// and written back in order with its columns untouched, followed by the
// computed columns. A row that fails gets its error column, a row that may be
// wrong its warning column, and each is reported; the rows after it go on.

namespace velor::route {

// The output is written in the input's encoding: UTF-8, or Windows-1251 as
// Russian Excel saves CSV. encoding: the input's, or Unknown to tell it from
// the file (a file that is not UTF-8 is Windows-1251) before anything is
// written, however far down its first bytes above ASCII are.
RouteSummary runRoute(std::FILE* in, RouteOutput& out, table::DiagnosticSink& sink,
                      const duct::Settings& settings,
                      text::TextEncoding encoding = text::TextEncoding::Unknown);

// The same written as CSV.
RouteSummary runRoute(std::FILE* in, std::FILE* out, table::DiagnosticSink& sink,
                      const duct::Settings& settings,
                      text::TextEncoding encoding = text::TextEncoding::Unknown);

} // namespace velor::route
