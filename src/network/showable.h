#pragma once

#include "network/network_model.h"

#include <vector>

// A figure too large to round to its places cannot be shown: its section or
// row fails with the window's overflow instead, before anything is written.

namespace velor::network {

void failWhatCannotBeShown(std::vector<Section>& sections, std::vector<RowResult>& rows);

} // namespace velor::network
