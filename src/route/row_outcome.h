#pragma once

#include "route/csv_format.h"
#include "route/route_columns.h"
#include "route/route_row.h"
#include "route/row_figures_text.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

// What becomes of one row of a route file: its figures' texts, or the reason
// it failed, and the warnings it gave. Rows are worked out independently of one
// another (only the running total joins them, when they are written), so any
// thread may work one out.

namespace velor::route {

// Where each input column stands in the header; size() when it is not there.
struct ColumnPlaces {
    std::array<std::size_t, std::size(inputColumns)> place{};
    std::size_t width = 0; // the header's field count
};

struct RowOutcome {
    bool workedOut = false;
    std::optional<double> loss;
    std::string error;
    std::vector<std::string> warnings;
    // The row as it is written, up to its total: the input fields (as many as
    // the header has) and the figures from the coefficient to the loss, each
    // followed by the delimiter.
    std::string written;
};

// Works a row out into outcome, whose strings are reused. cut: a field of the
// row was cut for its length.
void workOutRow(std::span<const std::string> fields, bool cut, const ColumnPlaces& columns,
                const CsvFormat& format, const Settings& settings, RowOutcome& outcome);

// The start of a row as written (see RowOutcome::written): its fields, and
// its figures or, without them, empty fields. Throws velor::FloatError for a
// figure too large to round, with the row partly written.
void appendWritten(std::string& row, std::span<const std::string> fields, std::size_t width,
                   const RowFigures* figures, const CsvFormat& format);

} // namespace velor::route
