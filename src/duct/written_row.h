#pragma once

#include "duct/row.h"
#include "table/csv_format.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// A route row as it is written back, in routes and in a network's rows alike:
// its fields as they stand, its figures, its total, error and warnings, and
// whatever it had beyond its header's columns.

namespace velor::duct {

// The header: the file's names as it gave them, then the computed columns;
// no line end.
void appendHeader(std::string& out, std::span<const std::string> names,
                  const table::CsvFormat& format);

// The start of a row: its input fields (as many as the header has) and the
// figures from the coefficient to the loss, or without them empty fields, each
// followed by the delimiter. Throws velor::FloatError for a figure too large
// to round, with the row partly written.
void appendWritten(std::string& row, std::span<const std::string> fields, std::size_t width,
                   const RowFigures* figures, const table::CsvFormat& format);

// The end of a row after its start: the total (as shown, with the comma),
// the error, the warnings joined by "; ", and the row's fields beyond the
// header's (those it padded with empties left out), so that the computed
// columns stay under their names and nothing is dropped; no line end.
void appendRowEnd(std::string& row, std::string_view total, std::string_view error,
                  const std::vector<std::string>& warnings, std::span<const std::string> fields,
                  std::size_t width, const table::CsvFormat& format);

// Warnings as one column's text.
std::string joined(const std::vector<std::string>& warnings);
// One more warning onto that text.
void addJoined(std::string& joined, std::string_view warning);

} // namespace velor::duct
