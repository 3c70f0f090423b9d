#include "network/orifice.h"

#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"

#include <algorithm>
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

// (1 − n)^0,375 as three square roots of its cube: each root rounded once,
// within about 2^-63 of the exact power, as powl is; many times quicker.
long double quickPower(long double closed) {
    return std::sqrt(std::sqrt(std::sqrt(closed * closed * closed)));
}

// Whether ζ(n) is at most the one asked for, as zetaOf decides it. Both
// that ζ and this quick one are within about 2^-59 of the exact ζ (of which
// little is their power's, doubled by the square): where the quick one is
// farther than 2^-56 from the one asked for, they stand on the same side of
// it. Only nearer does it take powl.
bool zetaAtMost(double openShare, double zeta) {
    const long double closed = 1 - static_cast<long double>(openShare);
    const long double root = closed + 0.707L * quickPower(closed);
    const long double quick = root * root / (static_cast<long double>(openShare) * openShare);
    const long double margin = zeta * 0x1p-56L;
    if (quick < zeta - margin)
        return true;
    if (quick > zeta + margin)
        return false;
    return zetaOf(openShare) <= zeta;
}

// Positive doubles order as their bit patterns do: a step of one in the
// pattern is a step to the neighbouring double.
std::uint64_t patternOf(double value) {
    return std::bit_cast<std::uint64_t>(value);
}
double valueOf(std::uint64_t pattern) {
    return std::bit_cast<double>(pattern);
}

// √ζ in doubles, falling from +∞ at 0 to 0 at 1, and its slope.
struct Root {
    double value;
    double slope;
};
Root rootOf(double openShare) {
    const double closed = 1 - openShare;
    const double power = std::sqrt(std::sqrt(std::sqrt(closed * closed * closed))); // ^0,375
    const double numerator = closed + 0.707 * power;
    const double numeratorSlope = -1 - 0.707 * 0.375 * power / closed;
    return {numerator / openShare,
            (numeratorSlope * openShare - numerator) / (openShare * openShare)};
}

// Newton's steps on √ζ(n) = √ζ, kept inside the bracket that holds the
// answer: within a few units of the last bit of it, most often in five steps.
double openShareNear(double zeta) {
    const double target = std::sqrt(zeta);
    double low = 0;
    double high = 1;
    double share = 1.707 / (target + 1.707); // exact as ζ grows, in (0, 1) always
    for (int step = 0; step < 100 && share > 0 && share < 1; ++step) {
        const Root root = rootOf(share);
        if (root.value > target)
            low = share;
        else
            high = share;
        double next = share - (root.value - target) / root.slope;
        if (!(next > low && next < high))
            next = low + (high - low) / 2;
        if (next == share)
            break;
        share = next;
    }
    return std::clamp(share, std::numeric_limits<double>::denorm_min(),
                      std::nextafter(1.0, 0.0));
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
    // From the near guess, steps that double reach past the answer on either
    // side; halving the range of patterns between then finds it.
    const std::uint64_t lowest = patternOf(std::numeric_limits<double>::denorm_min());
    const std::uint64_t highest = patternOf(std::nextafter(1.0, 0.0));
    const auto fits = [zeta](std::uint64_t pattern) { return zetaAtMost(valueOf(pattern), zeta); };
    const std::uint64_t guess = patternOf(openShareNear(zeta));
    std::uint64_t low = lowest;
    std::uint64_t high = highest;
    if (fits(guess)) {
        high = guess;
        for (std::uint64_t step = 1; high - lowest > step; step *= 2) {
            if (!fits(high - step)) {
                low = high - step + 1;
                break;
            }
            high -= step;
        }
    } else {
        low = std::min(guess + 1, highest);
        for (std::uint64_t step = 1; highest - low > step; step *= 2) {
            if (fits(low + step - 1)) {
                high = low + step - 1;
                break;
            }
            low += step;
        }
    }
    while (low < high) {
        const std::uint64_t middle = low + (high - low) / 2;
        if (fits(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return valueOf(low);
}

} // namespace velor::network
