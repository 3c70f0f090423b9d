/*
 * Turns a block of cells into the tab-separated text of a spreadsheet clipboard, and back. The
 * writer quotes each cell that holds a tab, a line end or a quote, doubling the quotes inside. The
 * reader undoes that, so a block written by one is read back by the other.
 */
#include "network_window/tab_separated.h"

namespace velor::network_window {
namespace {

bool needsQuotes(std::string_view cell) {
    return cell.find_first_of("\t\r\n\"") != std::string_view::npos;
}

} // namespace

CellBlock cellsOfTabSeparated(std::string_view text) {
    CellBlock rows;
    if (text.empty())
        return rows;
    // The block begins as one row of one empty cell. Each character goes into the last cell of the
    // last row.
    rows.emplace_back().emplace_back();
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        std::string& cell = rows.back().back();
        // Inside quotes, a doubled quote gives one quote and a lone quote closes the quoting. Text
        // after the closing quote still goes to the same cell.
        if (quoted) {
            if (c != '"')
                cell += c;
            else if (at + 1 < text.size() && text[at + 1] == '"')
                cell += text[++at];
            else
                quoted = false;
        } else if (c == '"' && cell.empty()) {
            quoted = true;
        } else if (c == '\t') {
            rows.back().emplace_back();
        } else if (c == '\n' || c == '\r') {
            // CR LF counts as one line end.
            if (c == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
                ++at;
            // A new row is begun only when more text follows. So "a\tb\n" is one row {a, b}, with
            // no empty row after it.
            if (at + 1 < text.size())
                rows.emplace_back().emplace_back();
        } else {
            cell += c;
        }
    }
    return rows;
}

std::string tabSeparatedOf(const CellBlock& cells) {
    std::string text;
    for (const std::vector<std::string>& row : cells) {
        for (std::size_t at = 0; at < row.size(); ++at) {
            if (at > 0)
                text += '\t';
            if (!needsQuotes(row[at])) {
                text += row[at];
                continue;
            }
            text += '"';
            for (const char c : row[at])
                (text += c) += c == '"' ? "\"" : "";
            text += '"';
        }
        // Every row ends with a line end, the last one included.
        text += '\n';
    }
    return text;
}

} // namespace velor::network_window
