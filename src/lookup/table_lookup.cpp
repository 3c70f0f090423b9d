#include "lookup/table_lookup.h"

#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

// The tables' results depend on the extended intermediates being the x87
// 64-bit-mantissa format (and on rounding to nearest, the default).
static_assert(std::numeric_limits<long double>::digits == 64,
              "the look-up relies on long double having a 64-bit mantissa");

namespace velor {

namespace {

// The first breakpoint not less than the value, one back when it is greater.
std::size_t indexOf(std::span<const double> axis, double value) {
    const std::size_t last = axis.size() - 1;
    std::size_t k = 0;
    while (k < last && axis[k] < value)
        ++k;
    if (k > 0 && axis[k] > value)
        --k;
    return k;
}

} // namespace

Bracket bracketOf(std::span<const double> axis, double value) {
    const std::size_t last = axis.size() - 1;
    const std::size_t k = indexOf(axis, value);
    if (k == last || !(value > axis[k]))
        return {k, 0.0};
    const long double offset = static_cast<long double>(value) - axis[k];
    const long double span = static_cast<long double>(axis[k + 1]) - axis[k];
    return {k, storedAsDouble(quotient(offset, span))};
}

double blend(double from, double to, double weight) {
    const long double difference = static_cast<long double>(to) - from;
    return storedAsDouble(from + difference * weight);
}

double interpolate(std::span<const double> coefficients, Bracket at) {
    if (at.weight == 0)
        return coefficients[at.index];
    return blend(coefficients[at.index], coefficients[at.index + 1], at.weight);
}

double interpolateDirectly(std::span<const double> axis, std::span<const double> coefficients,
                           double value) {
    const std::size_t k = indexOf(axis, value);
    if (k == axis.size() - 1 || !(value > axis[k]))
        return coefficients[k];
    const long double rise = static_cast<long double>(coefficients[k + 1]) - coefficients[k];
    const long double product = rise * (static_cast<long double>(value) - axis[k]);
    const long double span = static_cast<long double>(axis[k + 1]) - axis[k];
    return storedAsDouble(coefficients[k] + quotient(product, span));
}

namespace {

double computedStep(int places) {
    long double power = 1; // exact: 10^places has at most 27 digits for places <= 27
    for (int i = 0; i < places; ++i)
        power *= 10;
    return storedAsDouble(1.0L / power);
}

// The steps of the places results are rounded to, worked out once.
double stepOf(int places) {
    static const std::array<double, 8> steps = [] {
        std::array<double, 8> computed{};
        for (std::size_t places = 0; places < computed.size(); ++places)
            computed[places] = computedStep(static_cast<int>(places));
        return computed;
    }();
    return places >= 0 && static_cast<std::size_t>(places) < steps.size()
               ? steps[static_cast<std::size_t>(places)]
               : computedStep(places);
}

} // namespace

namespace {

// The nearest whole number, ties to even in the default rounding mode, of a
// value within ±2^63: added to 2^63 (of the same sign) it lands where the
// 64-bit mantissa keeps no fraction, so the addition itself rounds, and taking
// 2^63 away again is exact. The same as nearbyint, without its library call,
// which was most of the time of writing a route's figures.
long double nearestWhole(long double value) {
    constexpr long double shift = 9223372036854775808.0L; // 2^63
    static_assert(std::numeric_limits<long double>::digits == 64);
    return value >= 0 ? (value + shift) - shift : (value - shift) + shift;
}

} // namespace

std::int64_t roundedSteps(long double value, int places) {
    const long double scaled = quotient(value, stepOf(places));
    constexpr long double int64Limit = 9223372036854775808.0L; // 2^63
    if (!(scaled > -int64Limit && scaled < int64Limit))
        throw FloatError(FloatFault::InvalidOperation);
    const long double whole = nearestWhole(scaled);
    if (!(whole >= -int64Limit && whole < int64Limit)) // rounded up to 2^63
        throw FloatError(FloatFault::InvalidOperation);
    return static_cast<std::int64_t>(whole);
}

std::int64_t roundedSteps(double value, int places) {
    // value × 10^places in double is within 2^-53 of its true product, as the
    // quotient by the step (a double within 2^-53 of 10^-places) is within
    // about as much: the two are nearer each other than 2^-51 of their size.
    // A product farther than that from the half between two wholes rounds to
    // the same whole as the quotient; one nearer, or too large, is left to it.
    static constexpr std::array<double, 8> powers = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7};
    if (places >= 0 && static_cast<std::size_t>(places) < powers.size()) {
        const double product = value * powers[static_cast<std::size_t>(places)];
        const double size = std::fabs(product);
        if (size < 0x1p50) { // false for NaN
            // The nearest whole as nearestWhole finds it, in double: below
            // 2^52 the addition keeps no fraction.
            constexpr double shift = 0x1p52;
            const double whole = product >= 0 ? (product + shift) - shift : (product - shift) + shift;
            const double fromTheHalf = 0.5 - std::fabs(product - whole); // both exact
            if (fromTheHalf > size * 0x1p-50)
                return static_cast<std::int64_t>(whole);
        }
    }
    return roundedSteps(static_cast<long double>(value), places);
}

double roundedTo(long double value, int places) {
    return storedAsDouble(static_cast<long double>(roundedSteps(value, places)) * stepOf(places));
}

} // namespace velor
