/*
 * Reduces a round or rectangular section to its area, governing size and equivalent diameter. The
 * arithmetic is done in long double, then stored as double and rounded through the lookup helpers.
 * The plain variants skip the rounding.
 */
#include "geometry/section_measures.h"

#include "lookup/checked_arithmetic.h"
#include "lookup/table_lookup.h"

#include <algorithm>
#include <numbers>

namespace velor {
namespace {

long double circleArea(double diameter) {
    const long double d = diameter;
    return std::numbers::pi_v<long double> * d * d / 4;
}

} // namespace

SectionMeasures roundSection(double diameter, SectionPlace place) {
    // The area is kept to 15 places at the first end and to 5 at the second. For D = 0.2 that
    // gives 0.031415926535898 and 0.03142.
    const int areaPlaces = place == SectionPlace::First ? 15 : 5;
    return {roundedTo(storedAsDouble(circleArea(diameter)), areaPlaces), diameter, diameter};
}

SectionMeasures rectangularSection(double h, double b, SectionUse use) {
    const long double product = static_cast<long double>(h) * b;
    const double area = roundedTo(storedAsDouble(product), 3);
    if (use == SectionUse::AreaAndSize)
        return {area, std::max(h, b), 0};
    const long double sum = static_cast<long double>(h) + b;
    const double equivalent = roundedTo(storedAsDouble(quotient(2 * product, sum)), 3);
    return {area, std::max(h, b), equivalent};
}

double plainRoundArea(double diameter) {
    return storedAsDouble(circleArea(diameter));
}

double plainRectangularArea(double b, double h) {
    return storedAsDouble(static_cast<long double>(b) * h);
}

} // namespace velor
