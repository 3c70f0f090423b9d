#include "report/network_workbook.h"

#include "network/network_output.h"
#include "network/section_ducts.h"
#include "network/system_name.h"
#include "report/main_direction_sheet.h"
#include "report/parameters_sheet.h"
#include "report/row_sheet.h"
#include "report/sheet_writer.h"
#include "route/row_figures_text.h"
#include "route/written_row.h"

#include <iterator>

namespace velor::report {
namespace {

// The section table under the classic headings, column for column as the CSV
// writes it.
constexpr std::string_view sectionHeadings[] = {
    "№ участка",  "Предыдущий",   "L, м³/ч",     "Размер, мм",      "l, м",
    "v, м/с",     "Pд, Па",       "λ",           "R, Па/м",         "R·l, Па",
    "Σζ",         "Z, Па",        "R·l+Z, Па",   "ΣΔP, Па",         "Магистраль",
    "Невязка, %", "Диафрагма ζд", "Диафрагма n", "Диафрагма d, мм", "Предупреждение",
    "Ошибка"};
static_assert(std::size(sectionHeadings) == std::size(network::sectionColumns));

constexpr double figureWidth = 11;

class SectionSheet {
public:
    SectionSheet(Workbook& book, CellStyles& styles, double tolerance,
                 const network::WorkedNetwork& network)
        : m_styles(styles), m_cells(book.addSheet("Участки")), m_tolerance(tolerance) {
        m_cells.nextRow();
        lxw_format* heading = styles({.bold = true, .wrap = true, .center = true});
        for (std::size_t column = 0; column < std::size(sectionHeadings); ++column) {
            const auto at = static_cast<lxw_col_t>(column);
            m_cells.heading(at, sectionHeadings[column], heading);
            if (column >= 2 && column < 19)
                m_cells.fits(at, figureWidth);
        }
        // The system is named beside the heading and over every printed page,
        // not in a row above it: the table stays where the CSV has it, its
        // heading on the first row.
        const std::string system =
            std::string(network::systemName(network.summary.system)) + " система";
        m_cells.text(static_cast<lxw_col_t>(std::size(sectionHeadings)), system,
                     styles({.bold = true}));
        m_cells.printHeader(system);
        m_cells.filter(static_cast<lxw_row_t>(network.sections.size()),
                       static_cast<lxw_col_t>(std::size(sectionHeadings) - 1));
    }

    void write(const network::WorkedNetwork& whole, const network::Section& section) {
        const std::vector<network::Section>& sections = whole.sections;
        const std::string warnings = route::joined(network::warningsOf(section));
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
        const bool worked = !section.failed();
        const auto own = [worked](const std::optional<double>& value, int places) {
            return worked ? shownOrNone(value, places) : noFigure;
        };
        text(0, section.name);
        text(1,
             section.parent == network::none ? std::string_view() : sections[section.parent].name);
        // Flows are whole as a rule: shown as they are, not padded to the places.
        figure(2, shownOrNone(section.flow, network::flowPlaces), asIs);
        text(3, section.sizeText, true);
        const std::string_view lengthText = network::lengthTextOf(section, whole.input);
        if (const std::optional<double> summed = network::summedLengthOf(section, whole.input))
            figure(4, shownOrNone(summed, network::lengthPlaces), asIs);
        else if (const std::optional<double> length = network::numberOf(lengthText))
            figure(4, *length, asIs);
        else
            text(4, lengthText);
        figure(5, own(section.velocity, route::velocityPlaces), route::velocityPlaces);
        figure(6, own(section.dynamicPressure, route::pressurePlaces), route::pressurePlaces);
        figure(7, own(section.frictionFactor, route::frictionFactorPlaces),
               route::frictionFactorPlaces);
        figure(8, own(section.friction, route::frictionPlaces), route::frictionPlaces);
        figure(9, own(section.frictionLoss, route::pressurePlaces), route::pressurePlaces);
        figure(10, own(network::zetaSum(section), network::zetaPlaces), network::zetaPlaces);
        figure(11, own(section.localLoss(), route::pressurePlaces), route::pressurePlaces);
        figure(12, own(section.loss, route::pressurePlaces), route::pressurePlaces);
        figure(13, own(section.pathLoss, route::pressurePlaces), route::pressurePlaces);
        figure(14, section.main ? 1 : noFigure, asIs);
        const double residual = shownOrNone(section.residual, network::residualPlaces);
        // Red as the balancing decides, by the residual itself, not as shown.
        const bool overTolerance = section.residual && *section.residual > m_tolerance;
        figure(15, residual, network::residualPlaces, overTolerance);
        const network::Diaphragm& diaphragm = whole.lists.diaphragmOf(section);
        figure(16, shownOrNone(diaphragm.zeta, network::zetaPlaces), network::zetaPlaces);
        figure(17, shownOrNone(diaphragm.share, network::sharePlaces), network::sharePlaces);
        figure(18, shownOrNone(diaphragm.diameter, network::diameterPlaces),
               network::diameterPlaces);
        text(19, warnings);
        text(20, error);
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
