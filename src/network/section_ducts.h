#pragma once

#include "network/known_sizes.h"
#include "network/network_input.h"
#include "network/network_model.h"
#include "network/network_settings.h"

#include <optional>
#include <string_view>
#include <vector>

// Each section's duct: its size as given, or the smallest standard one that
// keeps the velocity within its limit; its length and its air.

namespace velor::network {

// sizes: where the sections' sizes are kept, sizes chosen from its series.
void takeDucts(std::vector<Section>& sections, const NetworkInput& input,
               const NetworkSettings& settings, KnownSizes& sizes);

// A duct's size left to the program to choose.
bool isAutoSize(std::string_view text);

// Two sizes' texts of one size ("400x200", "400×200"), as sizes are read.
bool sameSize(std::string_view one, std::string_view other);

// The section's duct's length as given; empty without a duct, or for a duct
// in several rows, whose length is their sum.
std::string_view lengthTextOf(const Section& section, const NetworkInput& input);

// A duct in several rows: their lengths' sum; nothing for a duct in one row
// (its length is as given), or where a length cannot be read or the sum is
// too large to show.
std::optional<double> summedLengthOf(const Section& section, const NetworkInput& input);

// The section's duct's length as a number, given in one row or summed over
// several; nothing without a duct or a length that reads as one.
std::optional<double> ductLengthOf(const Section& section, const NetworkInput& input);

// The air in the section: at the temperature its duct gives, else the settings'.
duct::Air airOf(const Section& section, const NetworkInput& input, const NetworkSettings& settings);

} // namespace velor::network
