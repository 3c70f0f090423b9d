#pragma once

#include "network/network_input.h"
#include "network/network_model.h"
#include "network/network_settings.h"

#include <vector>

// Each section's duct: its size as given, or the smallest standard one that
// keeps the velocity within its limit; its length and its air.

namespace velor::network {

void takeDucts(std::vector<Section>& sections, const NetworkInput& input,
               const NetworkSettings& settings);

} // namespace velor::network
