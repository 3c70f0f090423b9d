#pragma once

#include <cstddef>

// How many rows a workbook's sheet holds: known before a workbook is begun,
// to refuse a file that will not fit.

namespace velor::report {

// The rows a sheet holds, its heading among them: Excel's 2^20.
inline constexpr std::size_t sheetRows = 1048576;

// Whether this many rows fit a sheet under its heading.
constexpr bool fitsSheet(std::size_t rows) {
    return rows < sheetRows;
}

// The route rows a sheet holds under its heading and over its totals line.
inline constexpr std::size_t routeRowsPerSheet = sheetRows - 2;
static_assert(fitsSheet(routeRowsPerSheet + 1)); // and the totals line

} // namespace velor::report
