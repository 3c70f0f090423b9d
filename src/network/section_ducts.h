#pragma once

#include "network/network_input.h"
#include "network/network_model.h"
#include "network/network_settings.h"

#include <string_view>
#include <vector>

// Each section's duct: its size as given, or the smallest standard one that
// keeps the velocity within its limit; its length and its air.

namespace velor::network {

// sizes: what a chosen size's text is a view of, kept as long as the sections;
// the settings' own otherwise.
void takeDucts(std::vector<Section>& sections, const NetworkInput& input,
               const NetworkSettings& settings, const SizeSeries& sizes);

// The section's duct's length as given; empty without a duct.
std::string_view lengthTextOf(const Section& section, const NetworkInput& input);

// The air in the section: at the temperature its duct gives, else the settings'.
route::Air airOf(const Section& section, const NetworkInput& input,
                 const NetworkSettings& settings);

} // namespace velor::network
