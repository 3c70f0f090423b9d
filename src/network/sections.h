#pragma once

#include "network/network_input.h"
#include "network/network_model.h"
#include "network/section_grouping.h"
#include "network/section_names.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Rows into sections: rows of one section form it wherever they stand, in
// their order. What a section gives on its rows must agree: its parent, its
// flow; it has at most one duct. A row without a section fails.

namespace velor::network {

struct ReadSections {
    std::vector<Section> sections;         // in the order they first appear
    std::vector<std::uint32_t> parentRows; // the row naming each one's parent; none at the fan
    SectionNames names;
};

// The sections of the rows grouping has taken, every row of the input, each
// with the flow its rows give (m³/h), if any, for the sums to take; rows
// holds what the sections' rows are views of. The grouping's rows without a
// section fail; of the grouping, only they are left.
ReadSections sectionsOf(const NetworkInput& input, SectionGrouping& grouping, IndexLists& rows);

} // namespace velor::network
