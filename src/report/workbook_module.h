#pragma once

#include "duct/row.h"
#include "network/network_run.h"
#include "report/network_workbook.h"
#include "report/parameter.h"
#include "route/route_output.h"
#include "table/diagnostics.h"
#include "text/text_encoding.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// The workbooks, written by a module of their own that velor-calc loads only
// when one is asked for: libxlsxwriter, and the crypto library it brings,
// took longer to load than the rest of a one-fitting run. The program and
// the module are built together from the same code; nothing thrown crosses
// between them (each has its own C++ runtime), so each call tells its
// failures itself.

namespace velor::report {

struct WorkbookWriters {
    // The version the module was built as: a program uses only its own's.
    const char* version;
    // The route read from in, worked out and written as a workbook to path, as
    // route::runRoute() writes one; rows: how many it has, counted beforehand.
    // Every failure told to sink, the summary then not finished.
    route::RouteSummary (*route)(std::FILE* in, const std::string& path,
                                 const std::vector<Parameter>& parameters, std::size_t rows,
                                 const duct::Settings& settings, text::TextEncoding encoding,
                                 table::DiagnosticSink& sink);
    // The worked network as a workbook written to path. Empty when written,
    // else the reason it was not.
    std::string (*network)(const std::string& path, const NetworkReport& report);
};

// The one symbol the module shows, a function that gives its writers.
inline constexpr char workbookWritersSymbol[] = "velorWorkbookWriters";
using WorkbookWritersEntry = const WorkbookWriters* (*)();

} // namespace velor::report
