#include "network/tee.h"

#include "lookup/checked_arithmetic.h"
#include "lookup/table_lookup.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

// Idelchik's tees with the passage as wide as the combined section, in the
// closed forms Crane's TP-410 gives them. The share and the area ratio stay
// doubles in every comparison, so 0,4 typed is 0,4 at its bound; the
// arithmetic is long double and stored once at the end.

namespace velor::network {
namespace {

// A network's tees share a few angles, and a long double's cosine is slow:
// the last angle's is kept a thread.
long double cosineOf(double angleDegrees) {
    thread_local double lastAngle = std::numeric_limits<double>::quiet_NaN();
    thread_local long double lastCosine = 0;
    if (angleDegrees != lastAngle) {
        lastCosine = std::cos(angleDegrees * std::numbers::pi_v<long double> / 180);
        lastAngle = angleDegrees;
    }
    return lastCosine;
}

// G: the dividing branch's factor for its angle, size and share.
long double supplyBranchFactor(double x, double areaRatio, double angle) {
    if (angle < 75) {
        if (areaRatio <= 0.35)
            return x <= 0.4 ? 1.1L - 0.7L * x : 0.85L;
        return x <= 0.6 ? 1 - 0.6L * x : 0.6L;
    }
    return areaRatio <= 2.0 / 3 ? 1 : 1 + 0.3L * x * x;
}

long double supplyBranch(double x, double areaRatio, double angle) {
    const long double velocityRatio = quotient(x, areaRatio); // w_b/w_c
    // A wide branch at a steep angle has a fit of its own, in which the angle
    // plays no part. Its bound is on β, not β².
    const bool wideAndSteep = angle >= 60 && std::sqrt(areaRatio) > 2.0 / 3;
    const long double h = wideAndSteep ? 0.3L : 1;
    const long double j = wideAndSteep ? 0 : 2;
    return supplyBranchFactor(x, areaRatio, angle) *
           (1 + h * velocityRatio * velocityRatio - j * velocityRatio * cosineOf(angle));
}

long double supplyPassage(double x, double areaRatio) {
    const long double m = areaRatio <= 0.4 ? 0.4L
                          : x <= 0.5       ? 2 * (2.0L * x - 1)
                                           : 0.3L * (2.0L * x - 1);
    return m * x * x;
}

// F: the joining branch's angle term, by which its jet drives the combined
// flow on; nothing at a right angle.
long double joiningAngleFactor(double angle) {
    constexpr std::array<double, 4> angleAxis{30, 45, 60, 90};
    static_assert(spans(angleAxis, teeAngles));
    constexpr std::array<double, 4> factor{1.74, 1.41, 1, 0};
    return interpolateDirectly(angleAxis, factor, angle);
}

// C: the exhaust branch's correction for its size and share.
long double exhaustBranchFactor(double x, double areaRatio) {
    if (areaRatio <= 0.35)
        return 1;
    return x <= 0.4 ? 0.9L * (1 - static_cast<long double>(x)) : 0.55L;
}

long double exhaustBranch(double x, double areaRatio, double angle) {
    const long double velocityRatio = quotient(x, areaRatio);
    const long double rest = 1 - static_cast<long double>(x);
    const long double push = joiningAngleFactor(angle) * quotient(1.0L * x * x, areaRatio);
    return exhaustBranchFactor(x, areaRatio) *
           (1 + velocityRatio * velocityRatio - 2 * rest * rest - push);
}

long double exhaustPassage(double x, double areaRatio, double angle) {
    if (angle >= 75)
        return 1.55L * x - 1.0L * x * x;
    // Between 60° and 75° the branch's push on the passage stays as at 60°.
    constexpr double pushHeldFrom = 60;
    const long double rest = 1 - static_cast<long double>(x);
    const long double push =
        joiningAngleFactor(atMost(angle, pushHeldFrom)) * quotient(1.0L * x * x, areaRatio);
    return 1 - rest * rest - push;
}

} // namespace

double teeCoefficient(System system, TeeWay way, const TeeGeometry& tee) {
    const double angle = atMost(atLeast(tee.angleDegrees, teeAngles.low), teeAngles.high);
    const double x = tee.share;
    const double areaRatio = tee.areaRatio;
    if (system == System::Supply)
        return storedAsDouble(way == TeeWay::Branch ? supplyBranch(x, areaRatio, angle)
                                                    : supplyPassage(x, areaRatio));
    return storedAsDouble(way == TeeWay::Branch ? exhaustBranch(x, areaRatio, angle)
                                                : exhaustPassage(x, areaRatio, angle));
}

} // namespace velor::network
