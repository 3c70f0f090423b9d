#include "duct/row_figures_text.h"

#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "lookup/table_lookup.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace velor::duct {

std::string figureText(std::optional<double> value, int places) {
    if (!value)
        return {};
    char shown[figureRoom];
    return std::string(shown, writeFigure(shown, *value, places, ','));
}

std::string figureInMessage(double value, int places) {
    try {
        return figureText(value, places);
    } catch (const Failure&) {
        return displayText(value);
    }
}

namespace {

// A rounded figure of at most 15 digits shows exactly its decimal digits, so
// they are written straight from the integer of the rounding.
constexpr std::int64_t fifteenDigits = 1'000'000'000'000'000;

} // namespace

double shownFigure(double value, int places) {
    const std::int64_t steps = roundedSteps(value, places);
    if (steps <= -fifteenDigits || steps >= fifteenDigits)
        return roundedTo(value, places);
    // Both exact in a double: one division rounds to the nearest.
    double scale = 1;
    for (int place = 0; place < places; ++place)
        scale *= 10;
    return static_cast<double>(steps) / scale;
}

char* writeFigure(char* at, double value, int places, char separator) {
    const std::int64_t steps = roundedSteps(value, places);
    if (steps <= -fifteenDigits || steps >= fifteenDigits) {
        const std::string shown = displayText(roundedTo(value, places));
        return std::replace_copy(shown.begin(), shown.end(), at, ',', separator);
    }
    if (steps == 0) {
        *at++ = '0';
        return at;
    }

    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, steps < 0 ? -steps : steps);
    const auto digitCount = static_cast<int>(written.ptr - digits);
    if (steps < 0)
        *at++ = '-';
    // The whole part, "0" when there is none.
    const int wholeCount = digitCount - places;
    if (wholeCount > 0) {
        at = std::copy(digits, digits + wholeCount, at);
    } else {
        *at++ = '0';
    }
    // The places, zeros before the digits where the figure is below one;
    // trailing zeros dropped, and the separator with them.
    const auto placeDigit = [&](int place) {
        const int index = wholeCount + place;
        return index >= 0 ? digits[index] : '0';
    };
    int lastPlace = places;
    while (lastPlace > 0 && placeDigit(lastPlace - 1) == '0')
        --lastPlace;
    if (lastPlace > 0) {
        *at++ = separator;
        for (int place = 0; place < lastPlace; ++place)
            *at++ = placeDigit(place);
    }
    return at;
}

FigureTexts figureTextsOf(const RowFigures& figures) {
    return {figures.fitting.coefficient,
            figureText(figures.velocity, velocityPlaces),
            figureText(figures.dynamicPressure, pressurePlaces),
            figureText(figures.frictionFactor, frictionFactorPlaces),
            figureText(figures.friction, frictionPlaces),
            figureText(figures.loss, pressurePlaces)};
}

} // namespace velor::duct
