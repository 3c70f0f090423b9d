/*
 * Works out one row of a route file into a reused RowOutcome and builds the row's written text:
 * its input fields re-quoted for the CSV format, then six figure columns. workOutRow maps fields
 * to input columns by their header places and computes the figures; on any exception it keeps the
 * fields with empty figure columns and the failure's text as the row's error. appendWritten sizes
 * the string for the worst case first, writes through a raw pointer, then trims it.
 */
#include "route/row_outcome.h"

#include "route/row_error.h"

#include <algorithm>
#include <utility>

namespace velor::route {
namespace {

std::string_view columnOf(std::span<const std::string> fields, const ColumnPlaces& columns,
                          std::size_t input) {
    const std::size_t place = columns.place[input];
    // A place at or past the row's field count gives an empty text, so short rows and columns the
    // header lacks read as empty.
    return place < fields.size() ? std::string_view(fields[place]) : std::string_view{};
}

RowTexts textsOf(std::span<const std::string> fields, const ColumnPlaces& columns) {
    RowTexts texts;
    for (std::size_t input = 0; input < std::size(inputColumns); ++input)
        columnText(texts, input) = columnOf(fields, columns, input);
    return texts;
}

} // namespace

void workOutRow(std::span<const std::string> fields, bool cut, const ColumnPlaces& columns,
                const CsvFormat& format, const Settings& settings, RowOutcome& outcome) {
    outcome.workedOut = false;
    outcome.loss.reset();
    outcome.error.clear();
    outcome.warnings.clear();
    outcome.written.clear();
    try {
        if (cut)
            throw RowError("поле длиннее 1 МБ обрезано");
        // Only a row longer than the header fails; a shorter one, say 5 fields under a 7-field
        // header, is worked out with its missing columns empty.
        if (fields.size() > columns.width)
            throw RowError("в строке " + std::to_string(fields.size()) + " полей, а в заголовке " +
                           std::to_string(columns.width));
        RowFigures figures = workOut(textsOf(fields, columns), settings);
        appendWritten(outcome.written, fields, columns.width, &figures, format);
        outcome.loss = figures.loss;
        outcome.warnings = std::move(figures.fitting.warnings);
        outcome.workedOut = true;
    } catch (const std::exception& failure) {
        outcome.loss.reset();
        outcome.warnings.clear();
        outcome.error = failureText(failure);
        // Whatever was partly written is dropped and the row is written again with its fields and
        // six empty figure columns.
        outcome.written.clear();
        appendWritten(outcome.written, fields, columns.width, nullptr, format);
    }
}

void appendWritten(std::string& row, std::span<const std::string> fields, std::size_t width,
                   const RowFigures* figures, const CsvFormat& format) {
    const char delimiter = format.delimiter();
    // Room for every field quoted and every quote doubled and for the figures,
    // written in one go.
    constexpr std::size_t figureCount = 6;
    // Worst case: one delimiter per column, six figures of figureRoom plus a delimiter, and each
    // field fully quoted with every character a doubled quote (2n+2); fields of 4, 0 and 2
    // characters add 10, 2 and 6.
    std::size_t room = width + figureCount * (figureRoom + 1);
    for (std::size_t index = 0; index < width && index < fields.size(); ++index)
        room += 2 * fields[index].size() + 2;
    if (figures)
        room += figures->fitting.coefficient.size();
    const std::size_t start = row.size();
    row.resize(start + room);
    char* at = row.data() + start;
    for (std::size_t index = 0; index < width; ++index) {
        if (index < fields.size())
            at = format.writeField(at, fields[index]);
        *at++ = delimiter;
    }
    if (!figures) {
        at = std::fill_n(at, figureCount, delimiter);
    } else {
        // Numbers take the point where the comma is the delimiter.
        const char separator = delimiter == ',' ? '.' : ',';
        const std::string& coefficient = figures->fitting.coefficient;
        // Commas in the coefficient become the separator, so a ',' delimiter never splits it.
        at = std::replace_copy(coefficient.begin(), coefficient.end(), at, ',', separator);
        *at++ = delimiter;
        const std::pair<const std::optional<double>*, int> measured[] = {
            {&figures->velocity, velocityPlaces},
            {&figures->dynamicPressure, pressurePlaces},
            {&figures->frictionFactor, frictionFactorPlaces},
            {&figures->friction, frictionPlaces},
            {&figures->loss, pressurePlaces}};
        for (const auto& [value, places] : measured) {
            // A missing figure leaves its column empty between delimiters.
            if (*value)
                at = writeFigure(at, **value, places, separator);
            *at++ = delimiter;
        }
    }
    // Shrinks the string back to the bytes actually written.
    row.resize(static_cast<std::size_t>(at - row.data()));
}

} // namespace velor::route
