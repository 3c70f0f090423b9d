#pragma once

#include "duct/columns.h"
#include "duct/row.h"
#include "duct/row_figures_text.h"
#include "duct/row_outcome.h"
#include "report/cell_styles.h"
#include "report/row_numbers.h"
#include "report/sheet_writer.h"
#include "report/workbook.h"
#include "route/route_output.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A sheet of route rows, a route's or a network's: the input columns under
// the file's own names, then the computed figures as numbers under Russian
// headings with units, each shown to the places the CSV rounds it to. A row
// that failed is filled red, one with a warning yellow.

namespace velor::report {

// The headings of the computed columns, in their order: the flow the row is
// worked out with, which the CSV leaves to its input column, then the CSV's.
inline constexpr std::string_view computedHeadings[] = {
    "Расход L, м³/ч", "К.М.С. ζ", "Скорость v, м/с", "Pд, Па", "λ",
    "R, Па/м",        "Z, Па",    "Σ ΔP, Па",        "Ошибка", "Предупреждение"};
static_assert(std::size(computedHeadings) == std::size(duct::computedColumns) + 1);

// Where a row's error and warnings go: into its last two columns, or onto a
// sheet of their own, the row marked "!" in their stead.
enum class RowRemarks { InColumns, Marked };

class RowSheet {
public:
    // rows: how many rows will be written, for the filter over them.
    RowSheet(Workbook& book, CellStyles& styles, const char* name,
             std::span<const std::string> header, const duct::ColumnPlaces& columns,
             std::size_t rows, RowRemarks remarks = RowRemarks::InColumns);

    // The numbers of the row's input columns that hold numbers, NaN for any
    // other field: read by whichever thread hands the row in.
    void readInputNumbers(std::span<const std::string> fields, std::vector<double>& numbers) const;

    // fields: the row as the file gave it; inputNumbers: from
    // readInputNumbers(); warnings joined as the CSV joins them.
    void row(std::span<const std::string> fields, std::span<const double> inputNumbers,
             const RowNumbers& numbers, std::string_view error, std::string_view warnings);
    // The sheet printed as a table is handed in (SheetWriter::printAsHandedIn);
    // nothing is written after.
    void finishPrinted(std::string_view centre, const std::vector<Parameter>& parameters);
    // A bold line under the rows: a label under the first column, saying what
    // the total leaves out; the total under Σ ΔP; how many rows failed and
    // warned under their columns, and how many have no loss under Z.
    void totals(const route::RouteSummary& summary);
    // The rows written so far, the heading not counted.
    std::size_t rows() const { return m_rows; }
    // Widths and the frozen heading; nothing is written after.
    void finish();

private:
    CellStyles& m_styles;
    SheetWriter m_cells;
    std::size_t m_width;              // the header's columns
    std::vector<bool> m_numberColumn; // of the header's, those that hold numbers
    std::size_t m_rows = 0;
    RowRemarks m_remarks;
    // Per fill: the formats of a text, an input number, each computed figure.
    struct Looks {
        lxw_format* text;
        lxw_format* number;
        lxw_format* figures[std::size(RowNumbers().figures)];
    };
    Looks m_looks[3];
};

} // namespace velor::report
