#pragma once

#include "network/network_model.h"
#include "network/network_settings.h"
#include "network/topology.h"

#include <cstdint>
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

// The openings of the last computation's diaphragms, by section: an edit
// changes few branches' ζ, and a ζ as it was has its opening as it was,
// without searching for it again.
class KeptOpenings {
public:
    // Room for as many sections, before the diaphragms are fitted.
    void fit(std::size_t sections);
    // orificeOpenShare(zeta), kept for the section: sections apart may ask
    // from two threads at once.
    double openShare(std::size_t section, double zeta);

private:
    struct Opening {
        std::uint64_t zeta = 0;
        double share = 0;
        bool known = false;
    };
    std::vector<Opening> m_bySection;
};

// diaphragms gets those of the branches above the tolerance, each section's
// diaphragm its index there. openings, when given, keeps each diaphragm's
// opening for the next computation.
MainDirection balance(std::vector<Section>& sections, std::vector<Diaphragm>& diaphragms,
                      const Tree& tree, const NetworkSettings& settings,
                      KeptOpenings* openings = nullptr);

} // namespace velor::network
