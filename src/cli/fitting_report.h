#pragma once

#include "duct/row.h"

#include <cstdio>
#include <map>
#include <string>

// One fitting (or one duct) worked out from the command line's options.

namespace velor::cli {

// The route columns given on the command line, by name.
using GivenColumns = std::map<std::string, std::string>;

// Prints, in Russian, one figure a line: what was derived on the way, К.М.С.,
// the velocity, Pд, the friction of a duct and the loss. Warnings and a failure
// go to messages. Returns the exit status.
int reportFitting(const std::string& element, const GivenColumns& given,
                  const duct::Settings& settings, std::FILE* out, std::FILE* messages);

// The same as a route of one row: its header and its row, the delimiter ";".
int reportFittingAsCsv(const std::string& element, const GivenColumns& given,
                       const duct::Settings& settings, std::FILE* out, std::FILE* messages);

} // namespace velor::cli
