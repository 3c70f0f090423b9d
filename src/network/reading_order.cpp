/*
 * Orders the sections for reading: the main direction as given, then, for each of its sections,
 * the subtrees of its children not yet placed, then every index left unvisited. One shared seen
 * vector keeps each section to a single place in the order.
 */
#include "network/reading_order.h"

namespace velor::network {
namespace {

// The section and all it leads to, each before the sections after it, into
// to; the rest is taken off seen.
void addBranch(const WorkedNetwork& network, std::size_t start, std::vector<std::size_t>& to,
               std::vector<bool>& seen) {
    // An explicit stack instead of recursion; pushing children in reverse pops the first child
    // first, so each branch comes out depth-first in its children's order.
    std::vector<std::size_t> stack{start};
    while (!stack.empty()) {
        const std::size_t index = stack.back();
        stack.pop_back();
        // A section reached twice is placed only at its first visit.
        if (seen[index])
            continue;
        seen[index] = true;
        to.push_back(index);
        const auto& children = network.sections[index].children;
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            stack.push_back(*child);
    }
}

} // namespace

ReadingOrder readingOrderOf(const WorkedNetwork& network) {
    ReadingOrder order;
    std::vector<bool> seen(network.sections.size(), false);
    order.main = network.mainDirection;
    // All main sections are marked before any branch is walked, so no branch runs back into the
    // main direction.
    for (const std::size_t index : order.main)
        seen[index] = true;
    for (const std::size_t index : order.main) {
        BranchesFrom from{index, {}};
        for (const std::uint32_t child : network.sections[index].children)
            if (!seen[child])
                addBranch(network, child, from.sections, seen);
        if (!from.sections.empty())
            order.branches.push_back(std::move(from));
    }
    for (std::size_t index = 0; index < network.sections.size(); ++index)
        if (!seen[index])
            order.unreached.push_back(index);
    return order;
}

} // namespace velor::network
