#include "network/topology.h"

#include <unordered_map>

namespace velor::network {
namespace {

// Rings of parents, each once: walking toward the fan comes back to itself.
void reportRings(const std::vector<Section>& sections, std::vector<std::string>& problems) {
    std::vector<int> seen(sections.size(), 0); // 0 not yet, 1 on this walk, 2 done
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

Tree treeOf(std::vector<Section>& sections) {
    Tree tree;
    std::unordered_map<std::string_view, std::size_t> named;
    for (std::size_t index = 0; index < sections.size(); ++index)
        named.emplace(sections[index].name, index);

    std::vector<std::size_t> fans;
    for (std::size_t index = 0; index < sections.size(); ++index) {
        Section& section = sections[index];
        if (section.parentName.empty()) {
            fans.push_back(index);
            continue;
        }
        const auto parent = named.find(section.parentName);
        if (parent == named.end())
            tree.problems.push_back("участок " + quoted(section.name) + ": предыдущий участок " +
                                    quoted(section.parentName) + " не найден");
        else
            section.parent = parent->second;
    }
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

    for (std::size_t index = 0; index < sections.size(); ++index)
        if (sections[index].parent != none)
            sections[sections[index].parent].children.push_back(index);
    tree.fan = fans.front();
    // Without rings and with one fan, every section is reached from it.
    tree.order.push_back(tree.fan);
    for (std::size_t next = 0; next < tree.order.size(); ++next)
        for (const std::size_t child : sections[tree.order[next]].children)
            tree.order.push_back(child);
    return tree;
}

} // namespace velor::network
