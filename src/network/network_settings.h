#pragma once

#include "duct/row.h"
#include "network/standard_sizes.h"
#include "network/tee.h"

namespace velor::network {

// How a network is worked out: the air and the walls as for routes, which way
// the air goes, how far a branch may be off balance, and the sizes ducts are
// chosen from.
struct NetworkSettings {
    duct::Settings duct;
    System system = System::Supply;
    double tolerance = 10;  // %, a branch's residual that needs no diaphragm
    double maxVelocity = 6; // m/s, for a duct whose size is left to the program
    SizeSeries sizes = SizeSeries::defaults();
};

} // namespace velor::network
