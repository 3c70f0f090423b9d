#pragma once

#include "network/network_settings.h"

#include <optional>
#include <string>

// The settings as the engineer chose them: what the network is worked out
// with, and what the air and sizes were given as, to show them again.

namespace velor::network_window {

struct SettingsChoice {
    network::NetworkSettings settings;
    // °C; nothing leaves the air as velor-calc takes it without --temperature.
    std::optional<double> temperature;
    // The file the sizes came from; empty for the built-in series.
    std::string sizesFile;
};

} // namespace velor::network_window
