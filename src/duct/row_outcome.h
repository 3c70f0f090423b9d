#pragma once

#include "duct/column_places.h"
#include "duct/row.h"
#include "duct/row_figures_text.h"
#include "duct/written_row.h"
#include "table/csv_format.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What becomes of one row of a route or network file: its figures' texts, or the reason
// it failed, and the warnings it gave. What a row takes from the rows above it
// (its flow, its section) is settled as it is read, so rows are then worked
// out independently of one another (only the running total joins them, when
// they are written) and any thread may work one out.

namespace velor::duct {

// What every row of a file is worked out with.
struct RowContext {
    ColumnPlaces columns;
    table::CsvFormat format;
    Settings settings;
    // The rows' figures kept as numbers (RowOutcome::figures) for an output
    // that writes them as such, instead of as CSV text.
    bool keepFigures = false;
};

struct RowInput {
    std::span<const std::string> fields;
    std::string_view carriedFlow; // from the rows above, for a row without its own
    std::string_view carriedSize;
    bool cut = false; // a field of the row was cut for its length
};

struct RowOutcome {
    bool workedOut = false;
    std::optional<double> loss; // nothing: failed, or its loss could not be counted
    std::string error;
    std::vector<std::string> warnings;
    // The row as it is written, up to its total: the input fields (as many as
    // the header has) and the figures from the coefficient to the loss, each
    // followed by the delimiter. Empty when the figures are kept instead.
    std::string written;
    // With RowContext::keepFigures, a worked-out row's figures; their warnings
    // are the outcome's.
    std::optional<RowFigures> figures;
};

// The row's fields without the empty ones at its end: spreadsheets pad rows
// with delimiters.
std::span<const std::string> withoutTrailingEmpty(std::span<const std::string> fields);

// A row's input columns' texts.
RowTexts rowTextsOf(std::span<const std::string> fields, const ColumnPlaces& columns);
RowTexts rowTextsOf(std::span<const std::string_view> fields, const ColumnPlaces& columns);

// Throws RowError for a row cut for its length or longer than its header.
void checkRowFields(std::span<const std::string> fields, std::size_t width, bool cut);
void checkRowFields(std::span<const std::string_view> fields, std::size_t width, bool cut);

// The warning of a row whose loss could not be counted for what it lacks.
std::string lossNotCounted(std::string_view needs);

// Works a row out into outcome, whose strings are reused. Only a row's own
// failures (RowError, velor::Failure) end in its outcome; anything else is
// the machine's and is thrown.
void workOutRow(const RowInput& input, const RowContext& context, RowOutcome& outcome);

} // namespace velor::duct
