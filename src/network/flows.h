#pragma once

#include "network/network_model.h"
#include "network/topology.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The air flows, summed from the ends toward the fan: a section's flow is the
// one its rows give, else the sum of its children's.

namespace velor::network {

// What a row's flow of this text says when no sum can take it, none above
// zero; nothing for a flow above zero. The row fails with it, and its section
// before any sum is made.
std::optional<std::string> flowRefused(double flow, std::string_view text);

// Each section comes with its flow as its rows give it, if any.
void sumFlows(std::vector<Section>& sections, const Tree& tree);

} // namespace velor::network
