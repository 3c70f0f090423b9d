#pragma once

#include "duct/column_places.h"
#include "table/diagnostics.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace velor::duct {

// Where a header's input columns stand. Nothing when the file cannot be worked
// from (a computed column given, no element column): the reason is reported as
// Unusable. A name within two letters of a known one is warned of, on line.
std::optional<ColumnPlaces> placeColumns(std::span<const std::string> names, long line,
                                         table::DiagnosticSink& sink);

// The message for a header without an input column the file cannot be worked
// from without, naming the columns it has as the file wrote them, so that a
// heading not taken for the column is seen: "в заголовке нет столбца section
// (участок): найдены столбцы «№», «Расход, м3/ч»".
std::string noColumnMessage(std::size_t input, std::span<const std::string> names);

} // namespace velor::duct
