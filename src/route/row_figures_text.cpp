/*
 * Turns a row's optional figures into display texts, each rounded to its own number of places,
 * with an empty text where a figure is missing; the coefficient's text is kept as it stands.
 */
#include "route/row_figures_text.h"

#include "lookup/number_text.h"
#include "lookup/table_lookup.h"

namespace velor::route {

std::string figureText(std::optional<double> value, int places) {
    if (!value)
        return {};
    return displayText(roundedTo(*value, places));
}

FigureTexts figureTextsOf(const RowFigures& figures) {
    return {figures.fitting.coefficient,
            figureText(figures.velocity, velocityPlaces),
            figureText(figures.dynamicPressure, pressurePlaces),
            figureText(figures.frictionFactor, frictionFactorPlaces),
            figureText(figures.friction, frictionPlaces),
            figureText(figures.loss, pressurePlaces)};
}

} // namespace velor::route
