/*
 * Lays out a sheet of rows. The constructor marks which input columns hold numbers, looks up one
 * set of formats per fill, writes the headings and sets the filter. row writes each row's input
 * fields, computed figures and remarks; totals adds a bold line, and finish or finishPrinted ends
 * the sheet. Computed columns start at m_width, addressed by their RowNumbers index plus that
 * offset.
 */
#include "report/row_sheet.h"

#include "duct/row_figures_text.h"
#include "network/network_input.h"
#include "text/with_comma.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velor::report {
namespace {

// The input columns that hold numbers: written as numbers where they read as one.
constexpr std::string_view numberColumns[] = {"flow",   "length",      "angle", "n",
                                              "radius", "c",           "zeta",  "roughness",
                                              "dp",     "temperature", "vmax"};

// The computed figures' places, in the order of RowNumbers.
constexpr std::array<int, std::size(RowNumbers().figures)> figurePlaces = [] {
    // Flow and coefficient are formatted as is, each measured figure to its own places, and the
    // total to totalPlaces. The array's length matches RowNumbers, so entry i formats figure i.
    std::array<int, std::size(RowNumbers().figures)> places{};
    places[0] = places[RowNumbers::coefficient] = asIs;
    for (std::size_t at = 0; at < std::size(duct::measuredFigures); ++at)
        places[RowNumbers::firstMeasured + at] = duct::measuredFigures[at].places;
    places[RowNumbers::total] = duct::totalPlaces;
    return places;
}();

constexpr double figureWidth = 11;
constexpr double printedFigureWidth = 7;
// Among the computed columns: the figures', then the error and the warnings.
constexpr lxw_col_t totalColumn = RowNumbers::total;
// The column just before the total, where totals puts the count of rows with no loss.
constexpr lxw_col_t lossColumn = totalColumn - 1;
constexpr lxw_col_t errorColumn = totalColumn + 1;
constexpr lxw_col_t warningColumn = totalColumn + 2;

} // namespace

RowSheet::RowSheet(Workbook& book, CellStyles& styles, const char* name,
                   std::span<const std::string> header, const duct::ColumnPlaces& columns,
                   std::size_t rows, RowRemarks remarks)
    : m_styles(styles), m_cells(book.addSheet(name)), m_width(columns.width),
      m_numberColumn(columns.width, false), m_remarks(remarks) {
    for (const std::string_view column : numberColumns) {
        // A place at or beyond m_width is left unmarked, so only the header's own columns are
        // flagged as numbers.
        const std::size_t place = columns.place[*duct::inputColumnNamed(column)];
        if (place < m_width)
            m_numberColumn[place] = true;
    }
    // Looks are indexed by Fill's value, the same cast row() uses, so formats are looked up here
    // once rather than per cell.
    for (const Fill fill : {Fill::None, Fill::Error, Fill::Warning}) {
        Looks& looks = m_looks[static_cast<int>(fill)];
        looks.text = styles({.fill = fill});
        looks.number = styles({.places = asIs, .fill = fill});
        for (std::size_t figure = 0; figure < figurePlaces.size(); ++figure)
            looks.figures[figure] = styles({.places = figurePlaces[figure], .fill = fill});
    }
    lxw_format* heading = styles({.bold = true, .wrap = true, .center = true});
    m_cells.nextRow();
    // A sheet printed with its remarks elsewhere: its headings in lines over
    // narrow columns, for the page's width.
    const bool printed = remarks == RowRemarks::Marked;
    const auto writeHeading = [&](lxw_col_t column, std::string_view text) {
        if (printed)
            m_cells.wrappedHeading(column, text, heading);
        else
            m_cells.heading(column, text, heading);
    };
    if (printed)
        m_cells.linesHigh(3);
    for (std::size_t column = 0; column < header.size(); ++column)
        writeHeading(static_cast<lxw_col_t>(column), header[column]);
    const auto computed = static_cast<lxw_col_t>(m_width);
    // With remarks in columns, every computed heading is written, error and warnings included.
    // When marked, only the figure columns get headings, and errorColumn gets "!" instead.
    const std::size_t headings =
        remarks == RowRemarks::InColumns ? std::size(computedHeadings) : figurePlaces.size();
    for (std::size_t column = 0; column < headings; ++column) {
        writeHeading(computed + static_cast<lxw_col_t>(column), computedHeadings[column]);
        if (column < figurePlaces.size())
            m_cells.fits(computed + static_cast<lxw_col_t>(column),
                         printed ? printedFigureWidth : figureWidth);
    }
    if (remarks == RowRemarks::Marked) {
        m_cells.label(computed + errorColumn, "!", heading);
        m_cells.fits(computed + errorColumn, 2);
    }
    // The filter spans the heading row and rows data rows, across to the last column written: "!"
    // when marked, the warnings column otherwise.
    m_cells.filter(static_cast<lxw_row_t>(rows),
                   computed + static_cast<lxw_col_t>(remarks == RowRemarks::Marked
                                                         ? errorColumn
                                                         : std::size(computedHeadings) - 1));
}

void RowSheet::readInputNumbers(std::span<const std::string> fields,
                                std::vector<double>& numbers) const {
    // assign resets a reused vector to m_width NaNs, so nothing carries over from an earlier row.
    // A row shorter than the header leaves its tail NaN.
    numbers.assign(m_width, noFigure);
    for (std::size_t place = 0; place < m_width && place < fields.size(); ++place) {
        if (m_numberColumn[place])
            numbers[place] = text::numberOf(fields[place]).value_or(noFigure);
    }
}

void RowSheet::row(std::span<const std::string> fields, std::span<const double> inputNumbers,
                   const RowNumbers& numbers, std::string_view error, std::string_view warnings) {
    // An error outranks warnings: a row with both is filled red.
    const Fill fill = !error.empty() ? Fill::Error : !warnings.empty() ? Fill::Warning : Fill::None;
    m_cells.nextRow(fill != Fill::None);
    ++m_rows;
    const Looks& looks = m_looks[static_cast<int>(fill)];
    for (std::size_t place = 0; place < m_width; ++place) {
        const std::string_view text = place < fields.size() ? fields[place] : std::string_view();
        const auto column = static_cast<lxw_col_t>(place);
        // inputNumbers must hold m_width entries. A field that read as a number is written as one;
        // anything else, including an unreadable field in a number column, is written as text, and
        // places past fields.size() as empty text.
        if (!std::isnan(inputNumbers[place]))
            m_cells.number(column, inputNumbers[place], looks.number);
        else
            m_cells.text(column, text, looks.text);
    }
    const auto computed = static_cast<lxw_col_t>(m_width);
    for (std::size_t figure = 0; figure < numbers.figures.size(); ++figure)
        m_cells.number(computed + static_cast<lxw_col_t>(figure), numbers.figures[figure],
                       looks.figures[figure]);
    // When marked, a row with any remark gets only "!"; nothing is written past that column.
    if (m_remarks == RowRemarks::Marked) {
        m_cells.label(computed + errorColumn, fill != Fill::None ? "!" : "", looks.text);
        return;
    }
    m_cells.text(computed + errorColumn, error, looks.text);
    m_cells.text(computed + warningColumn, warnings, looks.text);
    // Extra fields beyond the header, trailing empties dropped, follow the warnings column one per
    // column. With m_width 5 and 7 given fields, fields 5 and 6 go to warningColumn+1 and +2 after
    // the computed start.
    const std::span<const std::string> given = duct::withoutTrailingEmpty(fields);
    for (std::size_t place = m_width; place < given.size(); ++place)
        m_cells.text(computed + warningColumn + static_cast<lxw_col_t>(place - m_width + 1),
                     given[place], looks.text);
}

void RowSheet::totals(const route::RouteSummary& summary) {
    m_cells.nextRow();
    std::string label = "Итого";
    // The label names what the total leaves out only when totalLeavesOut says the summary does.
    if (route::totalLeavesOut(summary))
        (label += ' ') += route::totalWithout;
    m_cells.text(0, label, m_styles({.bold = true}));
    const auto computed = static_cast<lxw_col_t>(m_width);
    // The total is rounded to pressurePlaces. The number formats below prefix text to the counts,
    // so the cells stay numbers.
    m_cells.number(computed + totalColumn, duct::shownFigure(summary.total, duct::pressurePlaces),
                   m_styles({.places = duct::pressurePlaces, .bold = true}));
    // The no-loss count appears only when positive; the failed and warned counts are always
    // written, zero included.
    if (summary.notCounted > 0)
        m_cells.number(computed + lossColumn, static_cast<double>(summary.notCounted),
                       m_styles({.bold = true, .numberFormat = "\"без потерь: \"0"}));
    lxw_format* count = m_styles({.bold = true, .numberFormat = "\"строк: \"0"});
    m_cells.number(computed + errorColumn, static_cast<double>(summary.failed), count);
    m_cells.number(computed + warningColumn, static_cast<double>(summary.warned), count);
}

void RowSheet::finish() {
    m_cells.finish();
}

void RowSheet::finishPrinted(std::string_view centre, const std::vector<Parameter>& parameters) {
    m_cells.printAsHandedIn(centre, parameters);
}

} // namespace velor::report
