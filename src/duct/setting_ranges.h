#pragma once

#include <string_view>

// What each setting of a calculation may be, as velor-calc's options and the
// network window's fields both take it: air from hot to cold, any duct wall
// there is, any balance and duct velocity an engineer would ask for.

namespace velor::duct {

struct SettingRange {
    double low;
    double high;
    std::string_view expected; // in Russian, with its unit
    bool within(double value) const { return value >= low && value <= high; }
};

inline constexpr SettingRange densityRange{0.5, 2, "от 0,5 до 2 кг/м³ (воздух: 1,2)"};
inline constexpr SettingRange viscosityRange{1e-6, 1e-4,
                                             "от 0,000001 до 0,0001 м²/с (воздух: 0,00001506)"};
inline constexpr SettingRange roughnessRange{0, 10, "от 0 до 10 мм (стальной воздуховод: 0,1)"};
inline constexpr SettingRange temperatureRange{-100, 500, "от -100 до 500 °C"};
inline constexpr SettingRange toleranceRange{0, 100, "невязка от 0 до 100 %"};
inline constexpr SettingRange maxVelocityRange{0.1, 40, "скорость от 0,1 до 40 м/с"};

} // namespace velor::duct
