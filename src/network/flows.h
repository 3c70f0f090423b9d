#pragma once

#include "network/network_model.h"
#include "network/topology.h"

#include <span>
#include <vector>

// The air flows, summed from the ends toward the fan: a section's flow is the
// one its rows give, else the sum of its children's.

namespace velor::network {

// givenFlows: each section's flow as its rows give it.
void sumFlows(std::vector<Section>& sections, std::span<const Figure> givenFlows, const Tree& tree);

} // namespace velor::network
