#pragma once

#include "network/network_run.h"

#include <cstddef>
#include <vector>

// The sections in the order an engineer reads the calculation: the main
// direction from the fan to its far end, then, for each section along it that
// branches off, the branches that leave at its end, each whole before the
// next; last whatever no path from the fan reaches (a network that failed).

namespace velor::network {

// The branches leaving the main direction at the end of one of its sections.
struct BranchesFrom {
    std::size_t mainSection = 0;       // into the sections
    std::vector<std::size_t> sections; // each branch from its start down
};

struct ReadingOrder {
    std::vector<std::size_t> main; // from the fan
    std::vector<BranchesFrom> branches;
    std::vector<std::size_t> unreached; // in the file's order
};

ReadingOrder readingOrderOf(const WorkedNetwork& network);

} // namespace velor::network
