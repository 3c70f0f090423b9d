#pragma once

#include "report/parameter.h"
#include "report/row_numbers.h"
#include "report/workbook.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Cells written into a sheet a row at a time, from the heading down, with the
// columns made wide enough for what they hold; empty cells written only in a
// filled row.

namespace velor::report {

class SheetWriter {
public:
    explicit SheetWriter(lxw_worksheet* sheet) : m_sheet(sheet) {}

    // Starts the next row; the first is the heading's. A filled row has its
    // empty cells written too, for their fill.
    void nextRow(bool filled = false);
    // The row being written: 0 for the heading.
    lxw_row_t row() const { return m_row; }
    void text(lxw_col_t column, std::string_view text, lxw_format* format);
    // A heading, in bold: its column a little wider for it.
    void heading(lxw_col_t column, std::string_view text, lxw_format* format);
    // A text that leaves its column's width as it is: it goes on into the
    // empty cells beside it, or in lines where its format wraps.
    void label(lxw_col_t column, std::string_view text, lxw_format* format);
    // The row being written this many lines of text high: set before any of
    // its cells is written.
    void linesHigh(int lines);
    // A heading in lines as wide as its column: the column only as wide as
    // its longest word.
    void wrappedHeading(lxw_col_t column, std::string_view text, lxw_format* format);
    // A NaN is an empty cell.
    void number(lxw_col_t column, double number, lxw_format* format);
    // A column at least this wide, in characters.
    void fits(lxw_col_t column, double width);
    // A filter over the heading and the rows under it up to lastRow: set
    // before the rows are written, as they go out once written.
    void filter(lxw_row_t lastRow, lxw_col_t lastColumn);
    // Printed as a table is handed in (and finished, as finish() does): A4
    // across at the page's width, the heading over every page; at the head of
    // every page the input file's name, what is centred, the date of the
    // calculation, and at the foot "Лист N из M".
    void printAsHandedIn(std::string_view centre, const std::vector<Parameter>& parameters);
    // The columns as wide as they need.
    void setWidths();
    // The widths, the heading frozen and printed over every page.
    void finish();

private:
    lxw_worksheet* m_sheet;
    bool m_filled = false;
    lxw_row_t m_row = static_cast<lxw_row_t>(-1);
    std::vector<double> m_widths;
    std::string m_cell;
};

} // namespace velor::report
