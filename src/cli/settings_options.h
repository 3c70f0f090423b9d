#pragma once

#include "duct/row.h"

#include <string>

// The air and the walls, as the global options give them.

namespace velor::cli {

// As typed: a decimal comma or point; empty when not given.
struct SettingTexts {
    std::string density;
    std::string viscosity;
    std::string roughness;
    std::string temperature;
};

// Throws CLI::ValidationError, in Russian, for a text that is no number or a
// value no air or duct has: a unit mistake, most likely.
duct::Settings settingsOf(const SettingTexts& texts);

} // namespace velor::cli
