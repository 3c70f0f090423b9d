/*
 * Writes the "Участки" sheet. SectionSheet holds the network, the styles, the printed column list
 * and the tolerance; it lays out a mark column and a wrapped heading row, then writes one line per
 * section. writeSectionSheet walks the reading order: the main direction, its totals line, each
 * group of branches under a subheading, then sections not reached from the fan. Last it sets the
 * sheet for printing under the system's name. Column 0 holds the "!" mark, and the printed section
 * columns follow from 1 in their list order.
 */
#include "report/section_sheet.h"

#include "duct/row_figures_text.h"
#include "network/printed_columns.h"
#include "network/reading_order.h"
#include "network/section_columns.h"
#include "network/section_ducts.h"
#include "network/system_name.h"
#include "report/row_numbers.h"
#include "report/sheet_writer.h"
#include "text/with_comma.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace velor::report {
namespace {

constexpr double figureWidth = 8.5;
constexpr lxw_col_t markColumn = 0;
constexpr lxw_col_t firstColumn = 1;

// Maps a printed column's name to its sheet column. A name missing from the list throws
// logic_error, so the names mainTotals uses must all be printed columns.
lxw_col_t columnOf(const std::vector<const network::SectionColumn*>& columns,
                   std::string_view name) {
    for (std::size_t at = 0; at < columns.size(); ++at)
        if (columns[at]->name == name)
            return firstColumn + static_cast<lxw_col_t>(at);
    throw std::logic_error("no printed section column " + std::string(name));
}

// Any of these gives the section a "!" and at least the yellow fill.
bool hasRemarks(const network::Section& section) {
    return section.failed() || !section.pathError().empty() || !section.warnings().empty() ||
           !section.rowWarnings().empty();
}

class SectionSheet {
public:
    SectionSheet(Workbook& book, CellStyles& styles, const network::WorkedNetwork& network,
                 double tolerance)
        : m_network(network), m_styles(styles), m_cells(book.addSheet("Участки")),
          m_tolerance(tolerance), m_columns(network::printedSectionColumns()) {
        m_cells.nextRow();
        m_cells.linesHigh(3);
        lxw_format* heading = styles({.bold = true, .wrap = true, .center = true});
        m_cells.label(markColumn, "!", heading);
        for (std::size_t at = 0; at < m_columns.size(); ++at) {
            const auto column = firstColumn + static_cast<lxw_col_t>(at);
            m_cells.wrappedHeading(column, m_columns[at]->heading, heading);
            if (m_columns[at]->figureColumn)
                m_cells.fits(column, figureWidth);
        }
        m_cells.fits(markColumn, 2);
        m_cells.fits(firstColumn, widthFor("магистрали") + 1); // the totals' label in two lines
    }

    void section(const network::Section& section) {
        // A failed section's own error takes precedence. Otherwise a path error alone still makes
        // the fill red.
        const std::string& error = section.failed() ? section.error() : section.pathError();
        const bool remarks = hasRemarks(section);
        CellStyle look{.fill = !error.empty() ? Fill::Error
                               : remarks      ? Fill::Warning
                                              : Fill::None,
                       .bold = section.main};
        m_cells.nextRow(look.fill != Fill::None);
        CellStyle mark = look;
        mark.center = true;
        m_cells.label(markColumn, remarks ? "!" : "", m_styles(mark));
        std::string room;
        for (std::size_t at = 0; at < m_columns.size(); ++at) {
            const network::SectionColumn& column = *m_columns[at];
            const auto place = firstColumn + static_cast<lxw_col_t>(at);
            const network::SectionCell cell = column.of(m_network, section, room);
            CellStyle style = look;
            style.center = column.centered;
            // A computed figure is written as a number to its places. Text reading as a number,
            // only in textMayBeNumber columns, is written as a number shown as is; anything else
            // stays text.
            if (cell.figure) {
                int places = column.places;
                // Red as the balancing decides, by the residual itself, not as shown.
                if (column.residual) {
                    // residualShownPlaces picks the places the residual is rounded to, while
                    // overTolerance judges the raw value.
                    places = network::residualShownPlaces(*cell.figure, m_tolerance, places);
                    style.red = network::overTolerance(*cell.figure, m_tolerance);
                }
                style.places = column.shownAsIs ? asIs : places;
                // The value is rounded to places even when the format shows it as is.
                m_cells.number(place, shownOrNone(cell.figure, places), m_styles(style));
            } else if (const std::optional<double> number =
                           column.textMayBeNumber ? text::numberOf(cell.text) : std::nullopt) {
                style.places = asIs;
                m_cells.number(place, *number, m_styles(style));
            } else {
                m_cells.text(place, cell.text, m_styles(style));
            }
        }
    }

    // Σ l, Σ R·l, Σ Z and Σ (R·l+Z) over the main direction; the fan's flow
    // and pressure under L and ΣΔP.
    void mainTotals(const std::vector<std::size_t>& main) {
        // With no main direction there is no totals line; front() and back() below rely on this
        // check.
        if (main.empty())
            return;
        double length = 0;
        double friction = 0;
        double local = 0;
        double loss = 0;
        const network::SectionColumn& lengthColumn = network::sectionColumn("length");
        // The figures as shown: the totals are what a reader's sum of the
        // column gives.
        const auto add = [](double& sum, std::optional<double> figure, int places) {
            if (figure)
                sum += duct::shownFigure(*figure, places);
        };
        // Sums of the shown figures, with a missing figure adding nothing. With one place, 2.34
        // and 1.24 add as 2.3 + 1.2 = 3.5, not 3.58 rounded to 3.6, matching a hand sum of the
        // column.
        for (const std::size_t index : main) {
            const network::Section& section = m_network.sections[index];
            add(length, network::ductLengthOf(section, m_network.input), lengthColumn.places);
            add(friction, section.frictionLoss, duct::pressurePlaces);
            add(local, section.localLoss(), duct::pressurePlaces);
            add(loss, section.loss, duct::pressurePlaces);
        }
        const network::Section& first = m_network.sections[main.front()];
        const network::Section& last = m_network.sections[main.back()];
        m_cells.nextRow();
        m_cells.linesHigh(2);
        m_cells.label(firstColumn, "Итого по магистрали", m_styles({.bold = true, .wrap = true}));
        const auto total = [&](std::string_view name, double value, int places, bool asItIs) {
            // A missing first flow or last path loss comes in as NaN and leaves its cell empty;
            // the sums start at zero and are never NaN.
            if (!std::isnan(value))
                m_cells.number(columnOf(m_columns, name), duct::shownFigure(value, places),
                               m_styles({.places = asItIs ? asIs : places, .bold = true}));
        };
        // Flow is taken from the first main section and path loss from the last, not summed.
        total("flow", shownOrNone(first.flow, network::flowPlaces), network::flowPlaces, true);
        total("length", length, lengthColumn.places, true);
        total("friction_loss", friction, duct::pressurePlaces, false);
        total("local_loss", local, duct::pressurePlaces, false);
        total("loss", loss, duct::pressurePlaces, false);
        total("path_loss", shownOrNone(last.pathLoss, duct::pressurePlaces), duct::pressurePlaces,
              false);
    }

    void subheading(const std::string& text) {
        m_cells.nextRow();
        m_cells.label(firstColumn, text, m_styles({.bold = true}));
    }

    SheetWriter& cells() { return m_cells; }

private:
    const network::WorkedNetwork& m_network;
    CellStyles& m_styles;
    SheetWriter m_cells;
    double m_tolerance;
    std::vector<const network::SectionColumn*> m_columns;
};

} // namespace

void writeSectionSheet(Workbook& book, CellStyles& styles, const network::WorkedNetwork& network,
                       double tolerance, const std::vector<Parameter>& parameters) {
    SectionSheet sheet(book, styles, network, tolerance);
    const network::ReadingOrder order = network::readingOrderOf(network);
    for (const std::size_t index : order.main)
        sheet.section(network.sections[index]);
    sheet.mainTotals(order.main);
    for (const network::BranchesFrom& branches : order.branches) {
        sheet.subheading("Ответвления от участка " +
                         std::string(network.sections[branches.mainSection].name));
        for (const std::size_t index : branches.sections)
            sheet.section(network.sections[index]);
    }
    // With no main direction, the unreached sections follow with no subheading of their own.
    if (!order.unreached.empty()) {
        if (!order.main.empty())
            sheet.subheading("Участки без пути от вентилятора");
        for (const std::size_t index : order.unreached)
            sheet.section(network.sections[index]);
    }
    // This text becomes the centre of the printed page, passed to printAsHandedIn.
    const std::string system =
        std::string(network::systemName(network.summary.system)) + " система";
    sheet.cells().printAsHandedIn(system, parameters);
}

} // namespace velor::report
