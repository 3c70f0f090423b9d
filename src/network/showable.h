#pragma once

#include "network/network_input.h"
#include "network/network_model.h"

#include <vector>

// A figure too large to round to its places cannot be shown: its section or
// row fails with the window's overflow instead, before anything is written.

namespace velor::network {

inline constexpr const char* tooLarge = "Floating point overflow.";

// A figure that can be rounded to every column's places; nothing can.
bool showable(const std::optional<double>& value);

void failWhatCannotBeShown(std::vector<Section>& sections, std::vector<Diaphragm>& diaphragms,
                           const NetworkInput& input);

// Whether a row's figures and its total can all be shown.
bool rowShowable(const duct::RowFigures& figures, std::optional<double> total);

} // namespace velor::network
