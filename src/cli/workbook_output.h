#pragma once

#include <optional>
#include <string>

// An output written as an .xlsx workbook rather than CSV: asked for by
// --format, or by the output's name.

namespace velor::cli {

enum class OutputFormat { Csv, Xlsx };

// --format as given ("csv", "xlsx"; empty: by the name, a workbook for a name
// ending in .xlsx). Nothing, said on standard error, for any other format or a
// workbook asked for on standard output.
std::optional<OutputFormat> outputFormatOf(const std::string& format, const std::string& output);

} // namespace velor::cli
