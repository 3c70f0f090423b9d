/*
 * Turns one file row into a RowOutcome. It checks the row's field count, maps its fields onto the
 * input columns and works out its figures, then either writes them as CSV text or keeps them as
 * numbers. The outcome is reset first, so one RowOutcome can be reused from row to row. A RowError
 * or Failure becomes the outcome's error text instead of escaping, and each warning is passed
 * through inFileWords with the file's column places.
 */
#include "duct/row_outcome.h"

#include "duct/column_in_message.h"

#include "duct/row_error.h"
#include "lookup/failures.h"

#include <algorithm>
#include <utility>

namespace velor::duct {

namespace {

template <typename Text>
RowTexts textsOf(std::span<const Text> fields, const ColumnPlaces& columns) {
    RowTexts texts;
    for (std::size_t column = 0; column < std::size(inputColumns); ++column)
        columnText(texts, column) = columns.of(fields, column);
    return texts;
}

template <typename Text> std::size_t givenCount(std::span<const Text> fields) {
    // Trailing empty fields are not counted: the fields {"a", "b", "", ""} give 2.
    std::size_t size = fields.size();
    while (size > 0 && fields[size - 1].empty())
        --size;
    return size;
}

template <typename Text>
void checkFields(std::span<const Text> fields, std::size_t width, bool cut) {
    // The field count is compared after trailing empties are dropped. Delimiters a spreadsheet
    // pads beyond the header are therefore no error, but 7 filled fields under a 6-column header
    // are.
    if (cut)
        throw RowError("поле длиннее 1 МБ обрезано");
    const std::size_t given = givenCount(fields);
    if (given > width)
        throw RowError("в строке " + std::to_string(given) + " полей, а в заголовке " +
                       std::to_string(width));
}

} // namespace

RowTexts rowTextsOf(std::span<const std::string> fields, const ColumnPlaces& columns) {
    return textsOf(fields, columns);
}

RowTexts rowTextsOf(std::span<const std::string_view> fields, const ColumnPlaces& columns) {
    return textsOf(fields, columns);
}

void checkRowFields(std::span<const std::string> fields, std::size_t width, bool cut) {
    checkFields(fields, width, cut);
}

void checkRowFields(std::span<const std::string_view> fields, std::size_t width, bool cut) {
    checkFields(fields, width, cut);
}

std::string lossNotCounted(std::string_view needs) {
    // For example, needs "flow" gives "потери не посчитаны: нет flow".
    return "потери не посчитаны: нет " + std::string(needs);
}

std::span<const std::string> withoutTrailingEmpty(std::span<const std::string> fields) {
    return fields.first(givenCount(fields));
}

void workOutRow(const RowInput& input, const RowContext& context, RowOutcome& outcome) {
    // Every member is reset because the outcome's strings are reused; otherwise a previous row's
    // error or warnings would remain.
    outcome.workedOut = false;
    outcome.loss.reset();
    outcome.error.clear();
    outcome.warnings.clear();
    outcome.written.clear();
    outcome.figures.reset();
    const std::size_t width = context.columns.width;
    std::optional<RowFigures> figures;
    try {
        checkRowFields(input.fields, width, input.cut);
        RowTexts texts = rowTextsOf(input.fields, context.columns);
        texts.carriedFlow = input.carriedFlow;
        texts.carriedSize = input.carriedSize;
        figures = workOut(texts, context.settings);
        // appendWritten may throw after writing part of the row, which is why written is cleared
        // again below on failure.
        if (!context.keepFigures)
            appendWritten(outcome.written, input.fields, width, &*figures, context.format);
    } catch (const RowError& failure) {
        outcome.error = inFileWords(failure.what(), context.columns);
    } catch (const Failure& failure) {
        outcome.error = failureText(failure);
    }
    if (!outcome.error.empty()) {
        // The failed row is written again with empty figure cells, so its input fields and the
        // computed columns keep their places.
        outcome.written.clear();
        if (!context.keepFigures)
            appendWritten(outcome.written, input.fields, width, nullptr, context.format);
        return;
    }
    // figures is set here, because reaching this point means no exception was caught.
    outcome.loss = figures->loss;
    outcome.warnings = std::move(figures->warnings);
    for (std::string& warning : outcome.warnings)
        warning = inFileWords(std::move(warning), context.columns);
    // A row lacking flow or size still counts as worked out: it has no loss, and the lack is added
    // as a warning.
    if (!figures->lossNeeds.empty())
        outcome.warnings.push_back(lossNotCounted(figures->lossNeeds));
    outcome.workedOut = true;
    if (context.keepFigures)
        outcome.figures = std::move(figures);
}

} // namespace velor::duct
