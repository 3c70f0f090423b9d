#pragma once

#include "network/network_model.h"
#include "network/network_settings.h"
#include "network/topology.h"

#include <vector>

// The losses along the paths from the fan, the main direction (the path of the
// largest loss, which the fan must overcome) and the balancing of every branch
// point: each child's residual against the worst of its siblings, and a
// diaphragm where it is above the tolerance. Residuals are before balancing:
// no diaphragm's loss is added to any sum.

namespace velor::network {

struct MainDirection {
    std::vector<std::size_t> sections; // from the fan outward
    double loss = 0;                   // Pa: what the fan must develop
    int overTolerance = 0;             // branches that need a diaphragm
};

// diaphragms gets those of the branches above the tolerance, each section's
// diaphragm its index there.
MainDirection balance(std::vector<Section>& sections, std::vector<Diaphragm>& diaphragms,
                      const Tree& tree, const NetworkSettings& settings);

} // namespace velor::network
