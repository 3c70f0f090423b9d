#pragma once

#include "duct/row.h"

#include <cstddef>
#include <optional>
#include <string>

// A row's figures as they are written: rounded only now, by the window's
// rounding, and shown in its general format with the decimal comma.

namespace velor::duct {

// Places each figure is rounded to.
inline constexpr int velocityPlaces = 2;
inline constexpr int pressurePlaces = 2; // dynamic pressure, loss, total
inline constexpr int frictionFactorPlaces = 4;
inline constexpr int frictionPlaces = 3;

// A row's measured figures in the order of their columns, after its
// coefficient's, each with the places it is written to.
struct MeasuredFigure {
    std::optional<double> RowFigures::*value;
    int places;
};
inline constexpr MeasuredFigure measuredFigures[] = {
    {&RowFigures::velocity, velocityPlaces},
    {&RowFigures::dynamicPressure, pressurePlaces},
    {&RowFigures::frictionFactor, frictionFactorPlaces},
    {&RowFigures::friction, frictionPlaces},
    {&RowFigures::loss, pressurePlaces}};
// The running total of the losses, after them.
inline constexpr int totalPlaces = pressurePlaces;

// Empty for nothing. Throws velor::FloatError for a figure too large to round.
std::string figureText(std::optional<double> value, int places);

// The same for a message: a figure too large to round is told in the general
// format instead.
std::string figureInMessage(double value, int places);

// The same written at `at`, which has room for 32 characters, with the given
// decimal separator; returns the end of what was written.
inline constexpr std::size_t figureRoom = 32;
char* writeFigure(char* at, double value, int places, char separator);

// The number a figure written with these places stands for: the double
// nearest its decimal digits. Throws velor::FloatError as writeFigure does.
double shownFigure(double value, int places);

struct FigureTexts {
    std::string coefficient;
    std::string velocity;
    std::string dynamicPressure;
    std::string frictionFactor;
    std::string friction;
    std::string loss;
};

FigureTexts figureTextsOf(const RowFigures& figures);

} // namespace velor::duct
