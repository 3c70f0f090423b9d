#pragma once

#include "network/network_input.h"
#include "network/network_model.h"
#include "network/network_settings.h"

#include <vector>

// Each section's rows worked out as route rows are, with the section's flow
// and its duct's size; its tees from the flows and areas around them; and the
// section's figures: velocity, Pд, the duct's friction R·l, the local loss Z
// of its rows, and their sum.

namespace velor::network {

void workOutSections(std::vector<Section>& sections, const NetworkInput& input,
                     std::vector<RowResult>& results, const NetworkSettings& settings);

} // namespace velor::network
