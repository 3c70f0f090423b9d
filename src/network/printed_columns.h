#pragma once

#include "network/section_columns.h"

#include <vector>

// The classic table of sections as it is printed and shown: which columns,
// in which order, and how a residual over the tolerance is shown. The
// workbook's sheet "Участки" and the network window both show it so.

namespace velor::network {

// The printed columns in the classic table's order: the flow, the length,
// then the size, as the calculation goes.
std::vector<const SectionColumn*> printedSectionColumns();

// Places a residual is shown to: the column's, or more for one above the
// tolerance that would show as the tolerance itself (10,03 %, not 10,0 %).
int residualShownPlaces(double residual, double tolerance, int places);

// Whether a residual is over the tolerance: as the balancing decides, by the
// residual itself, not as shown.
constexpr bool overTolerance(double residual, double tolerance) {
    return residual > tolerance;
}

} // namespace velor::network
