#pragma once

#include "network/network_input.h"
#include "network/network_model.h"
#include "network/section_names.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whether the sections make one tree with the fan at its root: exactly one
// section without a parent, every parent named a section, no rings.

namespace velor::network {

struct Tree {
    std::vector<std::string> problems; // each naming its sections; the file is no tree
    std::size_t fan = none;
    std::vector<std::uint32_t> order; // from the fan outward: each after its parent
};

// Sets each section's parent and children when the sections make a tree:
// parentRows: the row of the input naming each section's parent (none at
// the fan); names, the sections by name, let go once the parents are found;
// children what the sections' children are views of.
Tree treeOf(std::vector<Section>& sections, std::span<const std::uint32_t> parentRows,
            const NetworkInput& input, SectionNames names, IndexLists& children);

} // namespace velor::network
