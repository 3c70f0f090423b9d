/*
 * Writes the header and each row's CSV text in two calls: appendWritten for the input fields and
 * the figures, then appendRowEnd for the total, the error, the warnings and any fields beyond the
 * header. The total reaches appendRowEnd as text, so the running sum is kept by the caller between
 * the two calls.
 */
#include "duct/written_row.h"

#include "duct/columns.h"
#include "duct/row_figures_text.h"
#include "duct/row_outcome.h"

#include <algorithm>

namespace velor::duct {

void appendHeader(std::string& out, std::span<const std::string> names,
                  const table::CsvFormat& format) {
    for (const std::string& name : names) {
        format.appendField(out, name);
        out += format.delimiter();
    }
    // Computed column names are written as they stand, without appendField.
    for (const std::string_view name : computedColumns) {
        out += name;
        out += format.delimiter();
    }
    out.pop_back(); // the delimiter after the last name
}

void appendWritten(std::string& row, std::span<const std::string> fields, std::size_t width,
                   const RowFigures* figures, const table::CsvFormat& format) {
    const char delimiter = format.delimiter();
    // Room for every field quoted and every quote doubled and for the figures,
    // written in one go.
    constexpr std::size_t figureCount = 1 + std::size(measuredFigures);
    // Space is counted for width delimiters, for each figure at most figureRoom characters plus
    // its delimiter, and for each field with every character doubled plus two quotes: a field "ab"
    // counts 2·2+2 = 6. The row is cut back to what was written at the end.
    std::size_t room = width + figureCount * (figureRoom + 1);
    for (std::size_t index = 0; index < width && index < fields.size(); ++index)
        room += 2 * fields[index].size() + 2;
    if (figures)
        room += figures->fitting.coefficient.size();
    const std::size_t start = row.size();
    row.resize(start + room);
    char* at = row.data() + start;
    // A row shorter than the header still gets a delimiter for each missing column; fields beyond
    // width are left to appendRowEnd.
    for (std::size_t index = 0; index < width; ++index) {
        if (index < fields.size())
            at = format.writeField(at, fields[index]);
        *at++ = delimiter;
    }
    if (!figures) {
        // A failed row gets one empty cell per figure, so the computed columns stay under their
        // names.
        at = std::fill_n(at, figureCount, delimiter);
    } else {
        const char separator = format.decimalSeparator();
        const std::string& coefficient = figures->fitting.coefficient;
        // The coefficient is stored with a comma and is written with the format's decimal
        // separator.
        at = std::replace_copy(coefficient.begin(), coefficient.end(), at, ',', separator);
        *at++ = delimiter;
        for (const MeasuredFigure& measured : measuredFigures) {
            // A figure that is absent leaves its cell empty.
            if (const std::optional<double>& value = figures->*measured.value)
                at = writeFigure(at, *value, measured.places, separator);
            *at++ = delimiter;
        }
    }
    row.resize(static_cast<std::size_t>(at - row.data()));
}

void addJoined(std::string& joined, std::string_view warning) {
    (joined += joined.empty() ? "" : "; ") += warning;
}

std::string joined(const std::vector<std::string>& warnings) {
    std::string all;
    for (const std::string& warning : warnings)
        addJoined(all, warning);
    return all;
}

void appendRowEnd(std::string& row, std::string_view total, std::string_view error,
                  const std::vector<std::string>& warnings, std::span<const std::string> fields,
                  std::size_t width, const table::CsvFormat& format) {
    const char delimiter = format.delimiter();
    format.appendNumber(row, total);
    row += delimiter;
    format.appendField(row, error);
    row += delimiter;
    format.appendField(row, warnings.empty() ? std::string() : joined(warnings));
    // Extra fields are written only when the row has more than the header's width. Trailing
    // empties are dropped first: with width 4 and six fields whose last is empty, only field 4 is
    // added.
    if (fields.size() <= width)
        return;
    const std::span<const std::string> given = withoutTrailingEmpty(fields);
    for (std::size_t index = width; index < given.size(); ++index) {
        row += delimiter;
        format.appendField(row, given[index]);
    }
}

} // namespace velor::duct
