#include "report/network_workbook.h"

#include "duct/row_figures_text.h"
#include "duct/written_row.h"
#include "network/network_output.h"
#include "network/section_ducts.h"
#include "network/system_name.h"
#include "report/main_direction_sheet.h"
#include "report/parameters_sheet.h"
#include "report/row_sheet.h"
#include "report/sheet_writer.h"
#include "text/with_comma.h"

#include <iterator>

namespace velor::report {
namespace {

constexpr double figureWidth = 11;

class SectionSheet {
public:
    SectionSheet(Workbook& book, CellStyles& styles, double tolerance,
                 const network::WorkedNetwork& network)
        : m_styles(styles), m_cells(book.addSheet("Участки")), m_tolerance(tolerance) {
        m_cells.nextRow();
        lxw_format* heading = styles({.bold = true, .wrap = true, .center = true});
        for (std::size_t column = 0; column < network::sectionColumns.size(); ++column) {
            const auto at = static_cast<lxw_col_t>(column);
            m_cells.heading(at, network::sectionColumns[column].heading, heading);
            if (network::sectionColumns[column].figureColumn)
                m_cells.fits(at, figureWidth);
        }
        // The system is named beside the heading and over every printed page,
        // not in a row above it: the table stays where the CSV has it, its
        // heading on the first row.
        const std::string system =
            std::string(network::systemName(network.summary.system)) + " система";
        m_cells.text(static_cast<lxw_col_t>(network::sectionColumns.size()), system,
                     styles({.bold = true}));
        m_cells.printHeader(system);
        m_cells.filter(static_cast<lxw_row_t>(network.sections.size()),
                       static_cast<lxw_col_t>(network::sectionColumns.size() - 1));
    }

    void write(const network::WorkedNetwork& whole, const network::Section& section) {
        const std::string warnings = duct::joined(network::warningsOf(section));
        const std::string& error = section.failed() ? section.error() : section.pathError();
        CellStyle look{.fill = !error.empty()      ? Fill::Error
                               : !warnings.empty() ? Fill::Warning
                                                   : Fill::None,
                       .bold = section.main};
        m_cells.nextRow(look.fill != Fill::None);
        const auto text = [&](lxw_col_t column, std::string_view value, bool center = false) {
            CellStyle style = look;
            style.center = center;
            m_cells.text(column, value, m_styles(style));
        };
        const auto figure = [&](lxw_col_t column, double value, int places, bool red = false) {
            CellStyle style = look;
            style.places = places;
            style.red = red;
            m_cells.number(column, value, m_styles(style));
        };
        std::string room;
        for (std::size_t at = 0; at < network::sectionColumns.size(); ++at) {
            const network::SectionColumn& column = network::sectionColumns[at];
            const auto place = static_cast<lxw_col_t>(at);
            const network::SectionCell cell = column.of(whole, section, room);
            const int places = column.shownAsIs ? asIs : column.places;
            if (cell.figure) {
                // Red as the balancing decides, by the residual itself, not as shown.
                const bool red = column.residual && *cell.figure > m_tolerance;
                figure(place, shownOrNone(cell.figure, column.places), places, red);
            } else if (const std::optional<double> number =
                           column.textMayBeNumber ? text::numberOf(cell.text) : std::nullopt) {
                figure(place, *number, asIs);
            } else if (!column.figureColumn || column.centered || !cell.text.empty()) {
                text(place, cell.text, column.centered);
            } else {
                figure(place, noFigure, places);
            }
        }
    }

    void finish() { m_cells.finish(); }

private:
    CellStyles& m_styles;
    SheetWriter m_cells;
    double m_tolerance;
};

void writeRows(Workbook& book, CellStyles& styles, const network::NetworkInput& input,
               const KeptRowNumbers& kept) {
    RowSheet sheet(book, styles, "Элементы", input.header, input.columns, kept.size());
    std::vector<std::string> scratch;
    std::vector<double> inputNumbers;
    for (std::size_t index = 0; index < kept.size(); ++index) {
        const KeptRowNumbers::Notes& notes = kept.notes(index);
        const std::span<const std::string> fields = input.rows.fields(index, scratch);
        sheet.readInputNumbers(fields, inputNumbers);
        sheet.row(fields, inputNumbers, kept.numbers(index), notes.error, notes.warnings);
    }
    sheet.finish();
}

} // namespace

void writeNetworkWorkbook(const std::string& path, const network::WorkedNetwork& network,
                          const KeptRowNumbers& rows, double tolerance,
                          const std::vector<Parameter>& parameters) {
    Workbook book(path);
    CellStyles styles(book);
    SectionSheet sections(book, styles, tolerance, network);
    for (const network::Section& section : network.sections)
        sections.write(network, section);
    sections.finish();
    writeRows(book, styles, network.input, rows);
    writeMainDirection(book, styles, network);
    writeParameters(book, styles, parameters);
    book.describe("Аэродинамический расчёт сети воздуховодов", "Аэродинамический расчёт");
    book.close();
}

} // namespace velor::report
