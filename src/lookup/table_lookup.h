#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The look-up every calculator follows: clamp the inputs into a table's range,
// find the breakpoints around them, interpolate, round the result.
// Intermediates are long double (64-bit mantissa); weights, row values and
// results are stored as doubles, rounding to nearest with ties to even.

namespace velor {

// Grid of coefficients: one row per row breakpoint, one column per column breakpoint.
template <std::size_t Rows, std::size_t Columns>
using Grid = std::array<std::array<double, Columns>, Rows>;

// Clamping; each test is strict, so a value equal to the bound stays as it was.
constexpr double atMost(double value, double upperBound) {
    return value > upperBound ? upperBound : value;
}
constexpr double atLeast(double value, double lowerBound) {
    return value < lowerBound ? lowerBound : value;
}
// Both ends of an axis clamped: a value below its first breakpoint becomes the
// first, one above its last the last. The two tests never both apply, so their
// order does not matter.
constexpr double heldWithin(std::span<const double> axis, double value) {
    return atMost(atLeast(value, axis.front()), axis.back());
}

// Where a value lies on an ascending axis: axis[index] <= value < axis[index + 1],
// weight = (value - axis[index]) / (axis[index + 1] - axis[index]);
// at a breakpoint the weight is 0, at the last one the index is the last.
struct Bracket {
    std::size_t index = 0;
    double weight = 0;
};

// The value must lie within the axis; a value beyond an end is held at that end
// rather than read past the table.
Bracket bracketOf(std::span<const double> axis, double value);

// from + (to - from) × weight, subtraction first, stored as a double.
double blend(double from, double to, double weight);

// Linear interpolation of a one-axis table's coefficients; at weight 0 the
// coefficient of the breakpoint itself, without reading its neighbour.
double interpolate(std::span<const double> coefficients, Bracket at);

// Bilinear interpolation: along the columns on the two bracketing rows, then
// between the rows; a row weight of 0 reads only the row itself.
template <std::size_t Rows, std::size_t Columns>
double interpolate(const Grid<Rows, Columns>& grid, Bracket row, Bracket column) {
    const double lower = interpolate(grid[row.index], column);
    if (row.weight == 0)
        return lower;
    return blend(lower, interpolate(grid[row.index + 1], column), row.weight);
}

// The direction-change tables' own expression, with no weight stored:
// c[i] + (c[i+1] - c[i]) × (value - x[i]) / (x[i+1] - x[i]), evaluated left to
// right in long double (the product first, then the quotient), the result
// stored as a double. It differs from interpolate(bracketOf()) in the last bit,
// which decides some rounded results. A value beyond an end of the axis is held
// at that end.
double interpolateDirectly(std::span<const double> axis, std::span<const double> coefficients,
                           double value);

// Rounds to the given number of decimal places the way the tables were made:
// value / f rounded half-to-even to an integer, times f, where f is the double
// nearest to 10^-places. A long double value (a product not yet stored) is
// rounded as it stands. Throws FloatError (invalid operation) when the integer
// does not fit 64 bits.
double roundedTo(long double value, int places);

// The integer of that rounding: roundedTo(value, places) is this many steps of
// 10^-places (the double nearest to it).
std::int64_t roundedSteps(long double value, int places);
// The same of a double, most often without long double arithmetic: what
// writing figures by the million spends its time on.
std::int64_t roundedSteps(double value, int places);

} // namespace velor
