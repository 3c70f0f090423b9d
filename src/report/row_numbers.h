#pragma once

#include "route/route_row.h"

#include <limits>
#include <optional>

// A row's computed figures as the numbers a report's cells hold: each as the
// CSV shows it, rounded to its places.

namespace velor::report {

// A number cell left empty.
inline constexpr double noFigure = std::numeric_limits<double>::quiet_NaN();

// A row's computed figures as the CSV shows them; noFigure where it shows none.
struct RowNumbers {
    double flow = noFigure;
    double coefficient = noFigure;
    double velocity = noFigure;
    double dynamicPressure = noFigure;
    double frictionFactor = noFigure;
    double friction = noFigure;
    double loss = noFigure;
    double total = noFigure;
};

// A figure as the CSV shows it; noFigure for none.
double shownOrNone(const std::optional<double>& value, int places);

// figures: nothing for a row that failed.
RowNumbers rowNumbersOf(const route::RowFigures* figures, std::optional<double> total);

} // namespace velor::report
