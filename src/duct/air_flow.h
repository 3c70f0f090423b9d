#pragma once

#include <optional>

// The air in a duct: its velocity, its dynamic pressure and the friction of the
// duct's walls. Flow in m³/h, sizes in metres, pressures in pascals.

namespace velor::duct {

struct Air {
    double density = 1.2;        // ρ, kg/m³
    double viscosity = 15.06e-6; // ν, m²/s (air at 20 °C)
};

// Air at a temperature in °C: ρ = 353,1/(273,15 + t), ν = μ/ρ with μ by
// Sutherland's law. At 20 °C: 1,2045 kg/m³ and 15,05·10⁻⁶ m²/s. Throws
// velor::FloatError at or below absolute zero.
Air airAt(double celsius);

// v = L / (3600·F), m/s. Throws velor::FloatError for a zero area.
double velocityOf(double flow, double area);

// Pд = ρ·v²/2, Pa.
double dynamicPressureOf(const Air& air, double velocity);

// The friction factor λ: 64/Re below Re = 2300, else Altshul's
// 0,11·(Kэ/d + 68/Re)^0,25, with Re = v·d/ν and the roughness Kэ in metres.
// Nothing for air at rest.
std::optional<double> frictionFactorOf(const Air& air, double velocity, double diameter,
                                       double roughness);

// R = λ/d·Pд, Pa/m.
double frictionGradientOf(double frictionFactor, double diameter, double dynamicPressure);

} // namespace velor::duct
