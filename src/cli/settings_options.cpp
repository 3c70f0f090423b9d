#include "cli/settings_options.h"

#include "text/with_comma.h"

#include <CLI/CLI.hpp>

namespace velor::cli {
namespace {

// What a setting may be: air from hot to cold, any duct wall there is.
struct SettingRange {
    const char* option;
    double low;
    double high;
    const char* expected; // in Russian, with its unit
};
constexpr SettingRange densityRange{"--density", 0.5, 2, "от 0,5 до 2 кг/м³ (воздух: 1,2)"};
constexpr SettingRange viscosityRange{"--viscosity", 1e-6, 1e-4,
                                      "от 0,000001 до 0,0001 м²/с (воздух: 0,00001506)"};
constexpr SettingRange roughnessRange{"--roughness", 0, 10,
                                      "от 0 до 10 мм (стальной воздуховод: 0,1)"};
constexpr SettingRange temperatureRange{"--temperature", -100, 500, "от -100 до 500 °C"};

double settingValue(const std::string& text, const SettingRange& range) {
    const std::optional<double> read = text::numberOf(text);
    if (!read)
        throw CLI::ValidationError(range.option, "ожидается число " + std::string(range.expected) +
                                                     ", а не «" + text + "»");
    const double value = *read;
    if (!(value >= range.low && value <= range.high))
        throw CLI::ValidationError(range.option, "ожидается " + std::string(range.expected) +
                                                     ", а не «" + text + "»");
    return value;
}

} // namespace

duct::Settings settingsOf(const SettingTexts& texts) {
    // Without a temperature the air is the one every figure so far was worked
    // out with (1,2 kg/m³, 15,06·10⁻⁶ m²/s), not quite that of 20 °C.
    duct::Settings settings;
    if (!texts.temperature.empty())
        settings.air = duct::airAt(settingValue(texts.temperature, temperatureRange));
    settings.densityGiven = !texts.density.empty();
    if (settings.densityGiven)
        settings.air.density = settingValue(texts.density, densityRange);
    settings.viscosityGiven = !texts.viscosity.empty();
    if (settings.viscosityGiven)
        settings.air.viscosity = settingValue(texts.viscosity, viscosityRange);
    if (!texts.roughness.empty())
        settings.roughness = settingValue(texts.roughness, roughnessRange);
    return settings;
}

} // namespace velor::cli
