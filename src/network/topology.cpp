#include "network/topology.h"

#include "duct/columns.h"
#include "network/split_work.h"
#include "system/huge_pages.h"

#include <cstdint>

namespace velor::network {
namespace {

// Rings of parents, each once: walking toward the fan comes back to itself.
void reportRings(const std::vector<Section>& sections, std::vector<std::string>& problems) {
    std::vector<std::uint8_t> seen(sections.size(), 0); // 0 not yet, 1 on this walk, 2 done
    for (std::size_t start = 0; start < sections.size(); ++start) {
        if (seen[start] != 0)
            continue;
        std::size_t at = start;
        while (at != none && seen[at] == 0) {
            seen[at] = 1;
            at = sections[at].parent;
        }
        if (at != none && seen[at] == 1) {
            std::string ring = quoted(sections[at].name);
            for (std::size_t next = sections[at].parent; next != at; next = sections[next].parent)
                ring += " → " + quoted(sections[next].name);
            problems.push_back("участки замкнуты в кольцо: " + ring + " → " +
                               quoted(sections[at].name));
        }
        for (at = start; at != none && seen[at] == 1; at = sections[at].parent)
            seen[at] = 2;
    }
}

} // namespace

Tree treeOf(std::vector<Section>& sections, std::span<const std::uint32_t> parentRows,
            const NetworkInput& input, SectionNames names, IndexLists& children) {
    Tree tree;

    // Each section's parent found by its name, the halves on two threads;
    // what each half finds joined in the sections' order.
    std::vector<std::size_t> halvesFans[2];
    std::vector<std::string> halvesProblems[2];
    const std::size_t parentColumn = duct::inputColumnAt("parent");
    splitInTwo(sections.size(), [&](int part, std::size_t first, std::size_t last) {
        // The table's slot of a parent a few sections ahead asked of memory
        // before its turn, as the grouping does.
        constexpr std::size_t ahead = SectionNames::fetchDistance;
        for (std::size_t index = first; index < last; ++index) {
            if (index + ahead < last && parentRows[index + ahead] != none)
                names.fetchAhead(input.text(parentRows[index + ahead], parentColumn));
            Section& section = sections[index];
            if (parentRows[index] == none) {
                halvesFans[part].push_back(index);
                continue;
            }
            const std::string_view parentName = input.text(parentRows[index], parentColumn);
            const std::uint32_t parent =
                names.find(parentName, [&sections](std::uint32_t at) { return sections[at].name; });
            if (parent == SectionNames::missing)
                halvesProblems[part].push_back("участок " + quoted(section.name) +
                                               ": предыдущий участок " + quoted(parentName) +
                                               " не найден");
            else
                section.parent = parent;
        }
    });
    names = SectionNames(); // their room serves what follows
    std::vector<std::size_t> fans = std::move(halvesFans[0]);
    fans.insert(fans.end(), halvesFans[1].begin(), halvesFans[1].end());
    tree.problems = std::move(halvesProblems[0]);
    tree.problems.insert(tree.problems.end(), halvesProblems[1].begin(), halvesProblems[1].end());
    reportRings(sections, tree.problems);
    if (sections.empty()) {
        tree.problems.push_back("в файле нет ни одного участка");
    } else if (fans.empty()) {
        tree.problems.push_back(
            "нет участка у вентилятора: у каждого участка задан предыдущий (parent)");
    } else if (fans.size() > 1) {
        std::string names;
        for (const std::size_t fan : fans)
            (names += names.empty() ? "" : ", ") += quoted(sections[fan].name);
        tree.problems.push_back("участков у вентилятора (без предыдущего) несколько: " + names);
    }
    if (!tree.problems.empty())
        return tree;

    // Each section's children together, in the order they first appear.
    std::vector<std::uint32_t> childCounts(sections.size(), 0);
    for (const Section& section : sections)
        if (section.parent != none)
            ++childCounts[section.parent];
    const std::vector<std::uint32_t> starts = children.group(
        childCounts, sections.size(), [&](std::size_t index) { return sections[index].parent; });
    for (std::size_t at = 0; at < sections.size(); ++at)
        sections[at].children = children.list(starts[at], childCounts[at]);
    tree.fan = fans.front();
    // Without rings and with one fan, every section is reached from it.
    system::reserveInHugePages(tree.order, sections.size());
    tree.order.push_back(static_cast<std::uint32_t>(tree.fan));
    for (std::size_t next = 0; next < tree.order.size(); ++next)
        for (const std::size_t child : sections[tree.order[next]].children)
            tree.order.push_back(child);
    return tree;
}

} // namespace velor::network
