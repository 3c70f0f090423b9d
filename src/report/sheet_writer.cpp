#include "report/sheet_writer.h"

#include "table/output_failure.h"

#include <algorithm>
#include <cmath>

namespace velor::report {

void SheetWriter::nextRow(bool filled) {
    m_filled = filled;
    if (m_row + 1 >= sheetRows)
        throw table::OutputFailure("строк больше, чем вмещает лист .xlsx");
    ++m_row;
}

void SheetWriter::text(lxw_col_t column, std::string_view text, lxw_format* format) {
    if (text.empty()) {
        if (m_filled)
            check(worksheet_write_blank(m_sheet, m_row, column, format));
        return;
    }
    m_cell = cellText(text);
    check(worksheet_write_string(m_sheet, m_row, column, m_cell.c_str(), format));
    fits(column, widthFor(m_cell));
}

void SheetWriter::heading(lxw_col_t column, std::string_view text, lxw_format* format) {
    this->text(column, text, format);
    fits(column, widthFor(text) + 2);
}

void SheetWriter::label(lxw_col_t column, std::string_view text, lxw_format* format) {
    if (text.empty())
        return this->text(column, text, format);
    m_cell = cellText(text);
    check(worksheet_write_string(m_sheet, m_row, column, m_cell.c_str(), format));
}

void SheetWriter::linesHigh(int lines) {
    constexpr double lineHeight = 15; // points, of the default font
    check(worksheet_set_row(m_sheet, m_row, lineHeight * lines, nullptr));
}

void SheetWriter::wrappedHeading(lxw_col_t column, std::string_view text, lxw_format* format) {
    label(column, text, format);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t space = std::min(text.find(' ', start), text.size());
        fits(column, widthFor(text.substr(start, space - start)));
        start = space + 1;
    }
}

void SheetWriter::number(lxw_col_t column, double number, lxw_format* format) {
    if (std::isnan(number))
        return text(column, {}, format);
    check(worksheet_write_number(m_sheet, m_row, column, number, format));
}

void SheetWriter::fits(lxw_col_t column, double width) {
    if (column >= m_widths.size())
        m_widths.resize(column + 1, 0);
    m_widths[column] = std::max(m_widths[column], width);
}

namespace {

// "&" starts Excel's codes in a header; "&&" is the sign itself.
void addPageText(std::string& to, std::string_view text) {
    for (const char c : text)
        to += c == '&' ? std::string_view("&&") : std::string_view(&c, 1);
}

std::string_view fileNameOf(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

void SheetWriter::printAsHandedIn(std::string_view centre,
                                  const std::vector<Parameter>& parameters) {
    std::string header = "&L";
    addPageText(header, fileNameOf(parameterText(parameters, inputFileParameter)));
    header += "&C";
    addPageText(header, centre);
    header += "&R";
    addPageText(header, parameterText(parameters, dateParameter));
    check(worksheet_set_header(m_sheet, header.c_str()));
    check(worksheet_set_footer(m_sheet, "&CЛист &P из &N"));
    // Narrow margins: the page's width is the table's.
    worksheet_set_margins(m_sheet, 0.4, 0.4, 0.6, 0.6);
    finish();
}

void SheetWriter::setWidths() {
    for (std::size_t column = 0; column < m_widths.size(); ++column) {
        const auto at = static_cast<lxw_col_t>(column);
        // A column nothing was fitted to keeps a usual width; a mark's may be narrower.
        const double width = m_widths[column] > 0 ? m_widths[column] : 6.0;
        check(worksheet_set_column(m_sheet, at, at, width, nullptr));
    }
}

void SheetWriter::filter(lxw_row_t lastRow, lxw_col_t lastColumn) {
    check(worksheet_autofilter(m_sheet, 0, 0, std::max<lxw_row_t>(lastRow, 1), lastColumn));
}

void SheetWriter::finish() {
    setWidths();
    worksheet_freeze_panes(m_sheet, 1, 0);
    // Names and sizes such as "12" or "200" are texts as the file gave them:
    // no marks on them for looking like numbers.
    check(worksheet_ignore_errors(m_sheet, LXW_IGNORE_NUMBER_STORED_AS_TEXT, "A1:XFD1048576"));
    // Printed as a table is handed in: A4 across, as wide as the page, the
    // heading over every page.
    constexpr uint8_t a4 = 9;
    worksheet_set_paper(m_sheet, a4);
    worksheet_set_landscape(m_sheet);
    worksheet_fit_to_pages(m_sheet, 1, 0);
    check(worksheet_repeat_rows(m_sheet, 0, 0));
}

} // namespace velor::report
