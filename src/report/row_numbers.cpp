#include "report/row_numbers.h"

#include "network/network_input.h"
#include "route/row_figures_text.h"

namespace velor::report {

double shownOrNone(const std::optional<double>& value, int places) {
    return value ? route::shownFigure(*value, places) : noFigure;
}

RowNumbers rowNumbersOf(const route::RowFigures* figures, std::optional<double> total) {
    RowNumbers numbers;
    if (!figures)
        return numbers;
    numbers.flow = figures->flow.value_or(noFigure);
    if (!figures->fitting.coefficient.empty())
        numbers.coefficient = network::numberOf(figures->fitting.coefficient).value_or(noFigure);
    numbers.velocity = shownOrNone(figures->velocity, route::velocityPlaces);
    numbers.dynamicPressure = shownOrNone(figures->dynamicPressure, route::pressurePlaces);
    numbers.frictionFactor = shownOrNone(figures->frictionFactor, route::frictionFactorPlaces);
    numbers.friction = shownOrNone(figures->friction, route::frictionPlaces);
    numbers.loss = shownOrNone(figures->loss, route::pressurePlaces);
    numbers.total = shownOrNone(total, route::pressurePlaces);
    return numbers;
}

} // namespace velor::report
