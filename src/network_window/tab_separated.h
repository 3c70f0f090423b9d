#pragma once

#include <string>
#include <string_view>
#include <vector>

// Cell ranges as spreadsheets put them on the clipboard: a line a row, a tab
// between cells, a cell with a tab, a line end or a quote in quotes (a quote
// doubled). The last line end is no empty row after it.

namespace velor::network_window {

using CellBlock = std::vector<std::vector<std::string>>;

CellBlock cellsOfTabSeparated(std::string_view text);
std::string tabSeparatedOf(const CellBlock& cells);

} // namespace velor::network_window
