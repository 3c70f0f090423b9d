#pragma once

#include "network/network_input.h"
#include "network/network_model.h"

#include <vector>

// Rows into sections: rows of one section form it wherever they stand, in
// their order. What a section gives on its rows must agree: its parent, its
// flow; it has at most one duct. A row without a section fails.

namespace velor::network {

// The sections in the order they first appear; unplaced gets the rows
// without a section, which fail.
std::vector<Section> sectionsOf(const NetworkInput& input, std::vector<std::size_t>& unplaced);

} // namespace velor::network
