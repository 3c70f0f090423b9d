/*
 * Turns a row's figures into the numbers of RowNumbers, each rounded as the CSV shows it, with
 * noFigure where there is none.
 */
#include "report/row_numbers.h"

#include "duct/row_figures_text.h"
#include "text/with_comma.h"

namespace velor::report {

double shownOrNone(const std::optional<double>& value, int places) {
    return value ? duct::shownFigure(*value, places) : noFigure;
}

RowNumbers rowNumbersOf(const duct::RowFigures* figures, std::optional<double> total) {
    RowNumbers numbers;
    // A failed row keeps every slot at noFigure, so all its computed cells stay empty.
    if (!figures)
        return numbers;
    numbers.figures[0] = figures->flow.value_or(noFigure);
    if (!figures->fitting.coefficient.empty())
        numbers.figures[RowNumbers::coefficient] =
            text::numberOf(figures->fitting.coefficient).value_or(noFigure);
    // Each measured figure is read through its member pointer and lands at firstMeasured plus its
    // index.
    for (std::size_t at = 0; at < std::size(duct::measuredFigures); ++at) {
        const duct::MeasuredFigure& measured = duct::measuredFigures[at];
        numbers.figures[RowNumbers::firstMeasured + at] =
            shownOrNone(figures->*measured.value, measured.places);
    }
    numbers.figures[RowNumbers::total] = shownOrNone(total, duct::totalPlaces);
    return numbers;
}

} // namespace velor::report
