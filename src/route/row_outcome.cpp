#include "route/row_outcome.h"

#include "route/row_error.h"

namespace velor::route {
namespace {

std::string_view columnOf(std::span<const std::string> fields, const ColumnPlaces& columns,
                          std::size_t input) {
    const std::size_t place = columns.place[input];
    return place < fields.size() ? std::string_view(fields[place]) : std::string_view{};
}

// In the order of inputColumns.
RowTexts textsOf(std::span<const std::string> fields, const ColumnPlaces& columns) {
    RowTexts texts;
    std::string_view* slots[] = {&texts.element,    &texts.flow,     &texts.size,  &texts.size2,
                                 &texts.length,     &texts.angle,    &texts.n,     &texts.radius,
                                 &texts.correction, &texts.mounting, &texts.shape, &texts.zeta,
                                 &texts.roughness};
    static_assert(std::size(slots) == std::size(inputColumns));
    for (std::size_t input = 0; input < std::size(slots); ++input)
        *slots[input] = columnOf(fields, columns, input);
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
    std::optional<FigureTexts> texts;
    try {
        if (cut)
            throw RowError("поле длиннее 1 МБ обрезано");
        if (fields.size() > columns.width)
            throw RowError("в строке " + std::to_string(fields.size()) + " полей, а в заголовке " +
                           std::to_string(columns.width));
        RowFigures figures = workOut(textsOf(fields, columns), settings);
        texts = figureTextsOf(figures);
        outcome.loss = figures.loss;
        outcome.warnings = std::move(figures.fitting.warnings);
        outcome.workedOut = true;
    } catch (const std::exception& failure) {
        texts.reset();
        outcome.loss.reset();
        outcome.warnings.clear();
        outcome.error = failureText(failure);
    }
    appendWritten(outcome.written, fields, columns.width, texts ? &*texts : nullptr, format);
}

void appendWritten(std::string& row, std::span<const std::string> fields, std::size_t width,
                   const FigureTexts* figures, const CsvFormat& format) {
    const char delimiter = format.delimiter();
    // Room for every field quoted and every quote doubled, written in one go.
    std::size_t room = width + 6;
    for (std::size_t index = 0; index < width && index < fields.size(); ++index)
        room += 2 * fields[index].size() + 2;
    const std::size_t start = row.size();
    row.resize(start + room);
    char* at = row.data() + start;
    for (std::size_t index = 0; index < width; ++index) {
        if (index < fields.size())
            at = format.writeField(at, fields[index]);
        *at++ = delimiter;
    }
    row.resize(static_cast<std::size_t>(at - row.data()));
    if (!figures) {
        row.append(6, delimiter);
        return;
    }
    for (const std::string* figure :
         {&figures->coefficient, &figures->velocity, &figures->dynamicPressure,
          &figures->frictionFactor, &figures->friction, &figures->loss}) {
        format.appendNumber(row, *figure);
        row += delimiter;
    }
}

} // namespace velor::route
