/*
 * Lists the section columns the classic table prints, in a fixed order, and picks how many decimal
 * places a residual is shown to. printedSectionColumns matches each name in printedOrder against
 * sectionColumns and keeps only the columns marked inReport. It then appends any printed column
 * the order does not name, in sectionColumns' own order. residualShownPlaces adds places until a
 * residual over the tolerance no longer shows as within it.
 */
#include "network/printed_columns.h"

#include "duct/row_figures_text.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace velor::network {
namespace {

// Each name is matched against SectionColumn::name; a name with no column, or whose column is not
// in the report, adds nothing.
constexpr std::string_view printedOrder[] = {"section",
                                             "flow",
                                             "length",
                                             "size",
                                             "equivalent_diameter",
                                             "velocity",
                                             "dynamic_pressure",
                                             "lambda",
                                             "friction",
                                             "friction_loss",
                                             "zeta_sum",
                                             "local_loss",
                                             "loss",
                                             "path_loss",
                                             "residual",
                                             "diaphragm_zeta",
                                             "diaphragm_n",
                                             "diaphragm_opening"};

} // namespace

std::vector<const SectionColumn*> printedSectionColumns() {
    std::vector<const SectionColumn*> columns;
    // The outer loop runs over the names, so the result follows printedOrder rather than
    // sectionColumns.
    for (const std::string_view name : printedOrder)
        for (const SectionColumn& column : sectionColumns)
            if (column.name == name && column.inReport())
                columns.push_back(&column);
    // A column printed but not placed above goes last rather than nowhere.
    for (const SectionColumn& column : sectionColumns)
        if (column.inReport() && std::find(std::begin(printedOrder), std::end(printedOrder),
                                           column.name) == std::end(printedOrder))
            columns.push_back(&column);
    return columns;
}

int residualShownPlaces(double residual, double tolerance, int places) {
    constexpr int mostPlaces = 4;
    // Example: residual 10.03, tolerance 10, places 1: if shownFigure gives 10.0 at one place,
    // that is not over 10, so places becomes 2; at 10.03 it shows over, and 2 is returned. A
    // residual at or under the tolerance keeps the places given, and no more than 4 are ever added
    // to.
    while (overTolerance(residual, tolerance) && places < mostPlaces &&
           !overTolerance(duct::shownFigure(residual, places), tolerance))
        ++places;
    return places;
}

} // namespace velor::network
