#include "cli/settings_options.h"

#include "duct/setting_ranges.h"
#include "text/with_comma.h"

#include <CLI/CLI.hpp>

namespace velor::cli {
namespace {

// A setting's range, with the option it is given by.
struct SettingRange {
    const char* option;
    const duct::SettingRange& range;
};
constexpr SettingRange densityRange{"--density", duct::densityRange};
constexpr SettingRange viscosityRange{"--viscosity", duct::viscosityRange};
constexpr SettingRange roughnessRange{"--roughness", duct::roughnessRange};
constexpr SettingRange temperatureRange{"--temperature", duct::temperatureRange};

double settingValue(const std::string& text, const SettingRange& range) {
    const std::optional<double> read = text::numberOf(text);
    const std::string expected(range.range.expected);
    if (!read)
        throw CLI::ValidationError(range.option,
                                   "ожидается число " + expected + ", а не «" + text + "»");
    const double value = *read;
    if (!range.range.within(value))
        throw CLI::ValidationError(range.option, "ожидается " + expected + ", а не «" + text + "»");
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
