/*
 * Works out how a read network file was written so it can be saved the same way. The delimiter,
 * encoding, byte-order mark and line end are taken from what the reader recorded, and the trailing
 * line end from the file's layout. The decimal separator comes from a count over the cells of the
 * number columns.
 */
#include "files/file_style.h"

#include "duct/columns.h"
#include "text/decimal_separator.h"

#include <algorithm>
#include <optional>

namespace velor::files {
namespace {

// A header name counts as a number column only when inputColumnNamed maps it to an input column
// whose name appears here.
constexpr std::string_view numberInputs[] = {"flow",        "length", "angle",    "n",
                                             "radius",      "c",      "zeta",     "dp",
                                             "temperature", "vmax",   "roughness"};

bool readsNumbers(const std::string& name) {
    const std::optional<std::size_t> input = duct::inputColumnNamed(name);
    return input && std::find(std::begin(numberInputs), std::end(numberInputs),
                              duct::inputColumns[*input]) != std::end(numberInputs);
}

// The separator the file's numbers have, most of them; where none has one,
// the comma, but for a file that the comma delimits.
char decimalSeparatorOf(const network::Model& model) {
    // Only cells in number columns are counted, and a cell with neither separator adds to neither
    // count. For example, 5 commas to 3 points gives ','.
    const std::vector<bool> numbers = numberColumns(model.header());
    std::size_t commas = 0;
    std::size_t points = 0;
    for (std::size_t row = 0; row < model.rowCount(); ++row)
        for (std::size_t column = 0; column < numbers.size(); ++column) {
            if (!numbers[column])
                continue;
            const char separator = text::decimalSeparatorOf(model.cell(row, column));
            commas += separator == ',';
            points += separator == '.';
        }
    // Any tie falls back on the delimiter, not only 0 to 0. For example, 2 commas and 2 points in
    // a semicolon file give ','.
    if (commas == points)
        return model.input().delimiter == ',' ? '.' : ',';
    return commas > points ? ',' : '.';
}

} // namespace

// Gives one flag per header field, in header order. A name that maps to no input column, or to one
// outside numberInputs, is false.
std::vector<bool> numberColumns(const std::vector<std::string>& header) {
    std::vector<bool> numbers(header.size());
    std::transform(header.begin(), header.end(), numbers.begin(), readsNumbers);
    return numbers;
}

FileStyle styleOf(const network::Model& model, const table::FileLayout& layout) {
    const network::NetworkInput& input = model.input();
    FileStyle style;
    style.delimiter = input.delimiter;
    style.decimalSeparator = decimalSeparatorOf(model);
    style.encoding = input.encoding;
    style.byteOrderMark = input.byteOrderMark;
    style.lineEnd = input.lineEnd;
    style.endsWithLineEnd = layout.endsWithLineEnd();
    return style;
}

} // namespace velor::files
