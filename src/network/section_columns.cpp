/*
 * Turns a worked network's sections into the section table's cells, one column at a time. Each
 * column is a plain function that takes the network, a section and a room string, and returns a
 * SectionCell. The cell holds either a figure or a text view. A text built during the call is
 * written into the room, and the returned view points there, so the caller's room must outlive the
 * cell. Most figures a section works out itself are withheld once it has failed. sectionColumns
 * fixes the columns' order and formatting, and sectionColumn looks a column up by its CSV name.
 */
#include "network/section_columns.h"

#include "duct/row_figures_text.h"
#include "duct/written_row.h"
#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"
#include "network/section_ducts.h"

#include <stdexcept>

namespace velor::network {
namespace {

using Room = std::string;

// A figure cell with an empty text; a nothing value gives an empty cell.
SectionCell figure(std::optional<double> value) {
    return {value, {}};
}

// The view is kept as given, so it must point at storage that outlives the cell: the section, the
// network, a literal or the room.
SectionCell text(std::string_view value) {
    return {std::nullopt, value};
}

// A figure of the section's own, shown only when the section was worked out.
template <Figure Section::*value>
SectionCell own(const WorkedNetwork&, const Section& section, Room&) {
    // The member pointer is a template argument, so each instantiation is a plain function that
    // fits SectionColumn's function pointer.
    return figure(section.failed() ? std::nullopt : std::optional<double>(section.*value));
}

// Unlike own, shown whether or not the section failed.
template <Figure Diaphragm::*value>
SectionCell ofDiaphragm(const WorkedNetwork& network, const Section& section, Room&) {
    return figure(network.lists.diaphragmOf(section).*value);
}

SectionCell name(const WorkedNetwork&, const Section& section, Room&) {
    return text(section.name);
}

SectionCell parent(const WorkedNetwork& network, const Section& section, Room&) {
    // A section without a parent (none) gets an empty text; otherwise its parent's name is looked
    // up by index in network.sections.
    return text(section.parent == none ? std::string_view()
                                       : network.sections[section.parent].name);
}

SectionCell flow(const WorkedNetwork&, const Section& section, Room&) {
    return figure(section.flow);
}

SectionCell velocity(const WorkedNetwork&, const Section& section, Room&) {
    return figure(section.failed() ? std::nullopt : std::optional<double>(section.velocity()));
}

SectionCell size(const WorkedNetwork&, const Section& section, Room&) {
    return text(section.sizeText());
}

// Summed over a duct's rows, or as its one row gives it.
SectionCell length(const WorkedNetwork& network, const Section& section, Room&) {
    // A duct over several rows shows its rows' sum. For a duct in one row, the length shows
    // exactly as written, even if it does not read as a number. A multi-row sum that cannot be had
    // leaves the cell empty, since lengthTextOf gives nothing for such a duct.
    if (const std::optional<double> summed = summedLengthOf(section, network.input))
        return figure(summed);
    return text(lengthTextOf(section, network.input));
}

SectionCell zetas(const WorkedNetwork&, const Section& section, Room&) {
    return figure(section.failed() ? std::nullopt : zetaSum(section));
}

SectionCell localLoss(const WorkedNetwork&, const Section& section, Room&) {
    return figure(section.failed() ? std::nullopt : std::optional<double>(section.localLoss()));
}

SectionCell mainMark(const WorkedNetwork&, const Section& section, Room&) {
    return text(section.main ? "1" : "");
}

SectionCell residual(const WorkedNetwork&, const Section& section, Room&) {
    return figure(section.residual);
}

SectionCell equivalentDiameter(const WorkedNetwork&, const Section& section, Room&) {
    return figure(equivalentDiameterOf(section));
}

SectionCell diaphragmBore(const WorkedNetwork& network, const Section& section, Room&) {
    return figure(boreOf(network.lists.diaphragmOf(section), section));
}

// A round duct's diaphragm by its bore; a rectangular one's as a slot across
// the duct's width a, a × h with h = n·b, in the rectangle's words "a×h".
SectionCell diaphragmOpening(const WorkedNetwork& network, const Section& section, Room& room) {
    const Diaphragm& diaphragm = network.lists.diaphragmOf(section);
    const std::optional<SectionSize> size = section.size();
    // Without a diaphragm share or a duct size, the cell is empty.
    if (!diaphragm.share || !size)
        return figure(std::nullopt);
    if (size->round)
        return figure(boreOf(diaphragm, section));
    const double width = size->a * 1000;
    // The duct's other side b = area/a is scaled by the share n. For example, a = 0.4, area = 0.08
    // and n = 0.5 give a width of 400 and a height of 0.2·1000·0.5 = 100.
    const double height = size->area / size->a * 1000 * *diaphragm.share;
    // Built here, so it goes into room, which the returned view points into.
    room = duct::figureText(width, 0) + "×" + duct::figureText(height, diameterPlaces);
    return text(room);
}

SectionCell warnings(const WorkedNetwork&, const Section& section, Room& room) {
    // The joined text lives in room, for the same reason as the opening's.
    room = duct::joined(warningsOf(section));
    return text(room);
}

SectionCell error(const WorkedNetwork&, const Section& section, Room&) {
    // A failed section shows its own error; otherwise its path's error is shown.
    return text(section.failed() ? section.error() : section.pathError());
}

} // namespace

std::vector<std::string> warningsOf(const Section& section) {
    std::vector<std::string> warnings = section.warnings();
    // The section's own warnings come first, then its rows'.
    warnings.insert(warnings.end(), section.rowWarnings().begin(), section.rowWarnings().end());
    return warnings;
}

std::optional<double> equivalentDiameterOf(const Section& section) {
    const std::optional<SectionSize> size = section.size();
    if (!size)
        return std::nullopt;
    // For a round duct, a is the diameter, taken from metres to mm.
    if (size->round)
        return size->a * 1000;
    const double a = size->a;
    const double b = size->area / a;
    // For example, a = 0.4 and area = 0.08 give b = 0.2, so 2·0.4·0.2/0.6 = 0.2667 m, shown as
    // 266.7 mm.
    return 2 * a * b / (a + b) * 1000;
}

std::optional<double> zetaSum(const Section& section) {
    const Figure localLoss = section.localLoss();
    // Besides a missing Pд, !(x > 0) also turns away zero, negative and NaN, so the division below
    // never gets such a divisor.
    if (!localLoss || !section.dynamicPressure || !(*section.dynamicPressure > 0))
        return std::nullopt;
    try {
        // The checked quotient throws Failure on a result it cannot give, and that yields nothing
        // here.
        return storedAsDouble(quotient(*localLoss, *section.dynamicPressure));
    } catch (const Failure&) {
        return std::nullopt; // the section was failed for it before (showable.cpp)
    }
}

// The array's order is the order in which both the CSV and the workbook write the columns. The
// fields are set by position: name, heading, places, of, shownAsIs, textMayBeNumber, centered,
// residual, figureColumn, shownIn. Any field left out keeps its default, so a column is a figure
// column shown in both unless it says otherwise.
const std::array<SectionColumn, 23> sectionColumns = {{
    {"section", "№ участка", 0, name, false, false, false, false, false},
    {"parent", "Предыдущий", 0, parent, false, false, false, false, false, ShownIn::File},
    {"flow", "L, м³/ч", flowPlaces, flow, true},
    {"size", "Размер, мм", 0, size, false, false, true},
    {"equivalent_diameter", "dэкв, мм", diameterPlaces, equivalentDiameter, false, false, false,
     false, true, ShownIn::Report},
    {"length", "l, м", lengthPlaces, length, true, true},
    {"velocity", "v, м/с", duct::velocityPlaces, velocity},
    {"dynamic_pressure", "Pд, Па", duct::pressurePlaces, own<&Section::dynamicPressure>},
    {"lambda", "λ", duct::frictionFactorPlaces, own<&Section::frictionFactor>},
    {"friction", "R, Па/м", duct::frictionPlaces, own<&Section::friction>},
    {"friction_loss", "R·l, Па", duct::pressurePlaces, own<&Section::frictionLoss>},
    {"zeta_sum", "Σζ", zetaPlaces, zetas},
    {"local_loss", "Z, Па", duct::pressurePlaces, localLoss},
    {"loss", "R·l+Z, Па", duct::pressurePlaces, own<&Section::loss>},
    {"path_loss", "ΣΔP, Па", duct::pressurePlaces, own<&Section::pathLoss>},
    {"main", "Магистраль", 0, mainMark, true, true, false, false, true, ShownIn::File},
    {"residual", "Невязка, %", residualPlaces, residual, false, false, false, true},
    {"diaphragm_zeta", "Диафрагма ζд", zetaPlaces, ofDiaphragm<&Diaphragm::zeta>},
    {"diaphragm_n", "Диафрагма n", sharePlaces, ofDiaphragm<&Diaphragm::share>},
    {"diaphragm_d", "Диафрагма d, мм", diameterPlaces, diaphragmBore, false, false, false, false,
     true, ShownIn::File},
    {"diaphragm_opening", "Диафрагма d или a×h, мм", diameterPlaces, diaphragmOpening, false, false,
     true, false, true, ShownIn::Report},
    {"warning", "Предупреждение", 0, warnings, false, false, false, false, false, ShownIn::File},
    {"error", "Ошибка", 0, error, false, false, false, false, false, ShownIn::File},
}};

const SectionColumn& sectionColumn(std::string_view name) {
    // A linear search over the 23 columns; the first column whose name matches is returned.
    for (const SectionColumn& column : sectionColumns)
        if (column.name == name)
            return column;
    throw std::logic_error("no section column " + std::string(name));
}

} // namespace velor::network
