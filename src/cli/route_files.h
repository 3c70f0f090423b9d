#pragma once

#include "cli/workbook_output.h"
#include "duct/row.h"
#include "report/parameter.h"
#include "text/text_encoding.h"

#include <string>
#include <vector>

namespace velor::cli {

// `velor-calc route FILE -o OUT`: the route read from FILE ("-" for standard
// input) and written to OUT (standard output when empty or "-"). A file OUT is
// written beside its place and put there once the route is worked out: one
// that cannot be leaves it as it was, and so does OUT naming the route itself.
// A workbook has parameters on its sheet of them.
// Returns the exit status; strict (--strict): a warned row fails the run too.
int runRouteFiles(const std::string& route, const std::string& output, OutputFormat format,
                  const duct::Settings& settings, text::TextEncoding encoding,
                  std::vector<report::Parameter> parameters = {}, bool strict = false);

} // namespace velor::cli
