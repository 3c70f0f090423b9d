#include "network/orifice.h"

#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace velor::network {
namespace {

// In long double ζ stays finite for every positive double n, the smallest
// subnormal included, so the search below can compare it anywhere.
long double zetaOf(double openShare) {
    if (!(openShare >= 0 && openShare <= 1))
        throw FloatError(FloatFault::InvalidOperation);
    const long double closed = 1 - static_cast<long double>(openShare);
    const long double root = closed + 0.707L * std::pow(closed, 0.375L);
    return quotient(root * root, static_cast<long double>(openShare) * openShare);
}

// Positive doubles order as their bit patterns do, so halving the range of
// patterns reaches neighbouring doubles in at most 64 steps, however small n is.
std::uint64_t patternOf(double value) {
    return std::bit_cast<std::uint64_t>(value);
}
double valueOf(std::uint64_t pattern) {
    return std::bit_cast<double>(pattern);
}

} // namespace

double orificeZeta(double openShare) {
    return storedAsDouble(zetaOf(openShare));
}

double orificeOpenShare(double zeta) {
    if (std::isnan(zeta))
        throw FloatError(FloatFault::InvalidOperation);
    if (zeta <= 0)
        return 1;
    // ζ falls as n grows: the smallest n below 1 whose ζ is at most the one
    // asked for, or the largest n below 1 when every ζ there is above it.
    std::uint64_t low = patternOf(std::numeric_limits<double>::denorm_min());
    std::uint64_t high = patternOf(std::nextafter(1.0, 0.0));
    while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (zetaOf(valueOf(middle)) <= zeta)
            high = middle;
        else
            low = middle + 1;
    }
    return valueOf(low);
}

} // namespace velor::network
