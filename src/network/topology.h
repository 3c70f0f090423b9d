#pragma once

#include "network/network_model.h"

#include <string>
#include <vector>

// Whether the sections make one tree with the fan at its root: exactly one
// section without a parent, every parent named a section, no rings.

namespace velor::network {

struct Tree {
    std::vector<std::string> problems; // each naming its sections; the file is no tree
    std::size_t fan = none;
    std::vector<std::size_t> order; // from the fan outward: each after its parent
};

// Sets each section's parent and children when the sections make a tree.
Tree treeOf(std::vector<Section>& sections);

} // namespace velor::network
