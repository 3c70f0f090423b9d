#pragma once

#include "route/diagnostics.h"
#include "route/row_outcome.h"

#include <optional>
#include <span>
#include <string>

namespace velor::route {

// Where a header's input columns stand. Nothing when the file cannot be worked
// from (a computed column given, no element column): the reason is reported as
// Unusable. A name within two letters of a known one is warned of, on line.
std::optional<ColumnPlaces> placeColumns(std::span<const std::string> names, long line,
                                         DiagnosticSink& sink);

} // namespace velor::route
