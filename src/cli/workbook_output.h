#pragma once

#include "duct/row.h"
#include "report/parameter.h"

#include <optional>
#include <string>
#include <vector>

// An output written as an .xlsx workbook rather than CSV: asked for by
// --format, or by the output's name.

namespace velor::cli {

enum class OutputFormat { Csv, Xlsx };

// --format as given ("csv", "xlsx"; empty: by the name, a workbook for a name
// ending in .xlsx). Nothing, said on standard error, for any other format or a
// workbook asked for on standard output.
std::optional<OutputFormat> outputFormatOf(const std::string& format, const std::string& output);

// What every report's figures depend on: the air, the walls, then what the
// command adds of its own, the input file, the day. temperature: as
// --temperature gave it, empty when not given.
std::vector<report::Parameter> reportParameters(const duct::Settings& settings,
                                                const std::string& temperature,
                                                const std::string& input,
                                                std::vector<report::Parameter> own = {});

} // namespace velor::cli
