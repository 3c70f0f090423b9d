#pragma once

#include "network/network_input.h"
#include "network/network_model.h"
#include "network/network_settings.h"
#include "network/topology.h"

#include <vector>

// The air flows, summed from the ends toward the fan, and each section's duct:
// its size as given, or the smallest standard one that keeps the velocity
// within its limit, its length and its air.

namespace velor::network {

void workOutFlows(std::vector<Section>& sections, const Tree& tree, const NetworkInput& input,
                  const NetworkSettings& settings);

} // namespace velor::network
