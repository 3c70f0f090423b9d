#pragma once

#include "network/network_model.h"
#include "network/topology.h"

#include <vector>

// The air flows, summed from the ends toward the fan: a section's flow is the
// one its rows give, else the sum of its children's.

namespace velor::network {

void sumFlows(std::vector<Section>& sections, const Tree& tree);

} // namespace velor::network
