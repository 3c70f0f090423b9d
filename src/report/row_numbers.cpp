#include "report/row_numbers.h"

#include "route/row_figures_text.h"
#include "route/with_comma.h"

namespace velor::report {

double shownOrNone(const std::optional<double>& value, int places) {
    return value ? route::shownFigure(*value, places) : noFigure;
}

RowNumbers rowNumbersOf(const route::RowFigures* figures, std::optional<double> total) {
    RowNumbers numbers;
    if (!figures)
        return numbers;
    numbers.figures[0] = figures->flow.value_or(noFigure);
    if (!figures->fitting.coefficient.empty())
        numbers.figures[RowNumbers::coefficient] =
            route::numberOf(figures->fitting.coefficient).value_or(noFigure);
    for (std::size_t at = 0; at < std::size(route::measuredFigures); ++at) {
        const route::MeasuredFigure& measured = route::measuredFigures[at];
        numbers.figures[RowNumbers::firstMeasured + at] =
            shownOrNone(figures->*measured.value, measured.places);
    }
    numbers.figures[RowNumbers::total] = shownOrNone(total, route::totalPlaces);
    return numbers;
}

} // namespace velor::report
