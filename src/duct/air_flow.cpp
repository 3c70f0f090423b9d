/*
 * Computes the air's properties and the chain of duct friction values. airAt gives density and
 * kinematic viscosity from a temperature, and velocityOf turns m³/h and an area into m/s. These
 * feed dynamicPressureOf and frictionFactorOf, and the λ they give feeds frictionGradientOf. Each
 * value is formed in long double and stored as a double.
 */
#include "duct/air_flow.h"

#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"

#include <cmath>

namespace velor::duct {

Air airAt(double celsius) {
    constexpr long double zeroCelsius = 273.15L;
    constexpr long double sutherland = 110.4L;         // K
    constexpr long double viscosityAtZero = 1.716e-5L; // μ at 0 °C, Pa·s
    const long double kelvin = zeroCelsius + celsius;
    // The test is written as a negation so that NaN, which compares false with everything, is
    // rejected too.
    if (!(kelvin > 0))
        throw FloatError(FloatFault::InvalidOperation);
    const long double density = quotient(353.1L, kelvin);
    // Sutherland's law: μ = μ0·(T/T0)^1,5·(T0 + S)/(T + S); at 0 °C the ratio is 1 and μ equals
    // μ0.
    const long double ratio = kelvin / zeroCelsius;
    const long double dynamic = viscosityAtZero * ratio * std::sqrt(ratio) *
                                quotient(zeroCelsius + sutherland, kelvin + sutherland);
    return {storedAsDouble(density), storedAsDouble(quotient(dynamic, density))};
}

double velocityOf(double flow, double area) {
    // 3600 turns hours into seconds: 3600 m³/h through 1 m² gives 1 m/s.
    return storedAsDouble(quotient(flow, 3600.0L * area));
}

double dynamicPressureOf(const Air& air, double velocity) {
    const long double v = velocity;
    return storedAsDouble(air.density * v * v / 2);
}

std::optional<double> frictionFactorOf(const Air& air, double velocity, double diameter,
                                       double roughness) {
    // At rest Re would be 0, and 64/Re would divide by zero.
    if (velocity == 0)
        return std::nullopt;
    const long double reynolds =
        quotient(static_cast<long double>(velocity) * diameter, air.viscosity);
    constexpr long double laminarBelow = 2300;
    // For v = 0,02 m/s, d = 0,1 m and ν = 15·10⁻⁶ m²/s, Re ≈ 133, so λ = 64/133 ≈ 0,48.
    if (reynolds < laminarBelow)
        return storedAsDouble(quotient(64, reynolds));
    const long double relief = quotient(roughness, diameter) + quotient(68, reynolds);
    // The fourth root as two square roots: each rounded correctly, and far
    // cheaper than a general power.
    return storedAsDouble(0.11L * std::sqrt(std::sqrt(relief)));
}

double frictionGradientOf(double frictionFactor, double diameter, double dynamicPressure) {
    return storedAsDouble(
        quotient(static_cast<long double>(frictionFactor) * dynamicPressure, diameter));
}

} // namespace velor::duct
