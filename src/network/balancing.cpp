#include "network/balancing.h"

#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"
#include "network/orifice.h"
#include "network/split_work.h"
#include "system/huge_pages.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace velor::network {
namespace {

// Each section's path loss: its parent's and its own. A path through a
// section that was not worked out has none.
void sumPaths(std::vector<Section>& sections, const Tree& tree) {
    for (const std::size_t at : tree.order) {
        Section& section = sections[at];
        if (!section.loss)
            continue;
        if (section.parent == none) {
            section.pathLoss = section.loss;
            continue;
        }
        const Section& parent = sections[section.parent];
        if (parent.pathLoss)
            section.pathLoss = *parent.pathLoss + *section.loss;
        else
            section.failPath("путь от вентилятора идёт через нерассчитанный участок " +
                             quoted(parent.name));
    }
}

// Until its residual is known, a section keeps in its place the largest path
// loss of an end of its subtree (nothing when a path there is not known): a
// million sections' worst ends take no room of their own.
Figure& worstEndOf(Section& section) {
    return section.residual;
}
Figure worstEndOf(const Section& section) {
    return section.residual;
}

void keepWorstEnds(std::vector<Section>& sections, const Tree& tree) {
    for (auto at = tree.order.rbegin(); at != tree.order.rend(); ++at) {
        Section& section = sections[*at];
        if (section.children.empty()) {
            worstEndOf(section) = section.pathLoss;
            continue;
        }
        std::optional<double> largest;
        bool known = true;
        for (const std::size_t child : section.children) {
            const Figure worst = worstEndOf(sections[child]);
            known = known && worst.has_value();
            if (worst && (!largest || *worst > *largest))
                largest = worst;
        }
        worstEndOf(section) = known ? Figure(largest) : Figure();
    }
}

// The end of the largest path loss, the first of equal ones, and the path to it.
MainDirection markMain(std::vector<Section>& sections) {
    MainDirection main;
    std::size_t end = none;
    for (std::size_t index = 0; index < sections.size(); ++index) {
        const Section& section = sections[index];
        if (section.children.empty() && section.pathLoss &&
            (end == none || *section.pathLoss > *sections[end].pathLoss))
            end = index;
    }
    if (end == none)
        return main;
    main.loss = *sections[end].pathLoss;
    for (std::size_t at = end; at != none; at = sections[at].parent) {
        sections[at].main = true;
        main.sections.insert(main.sections.begin(), at);
    }
    return main;
}

void fitDiaphragm(Section& section, std::size_t index, Diaphragm& diaphragm, double excess,
                  KeptOpenings* openings) {
    if (!section.dynamicPressure || !(*section.dynamicPressure > 0))
        return section.warn("диафрагма не подобрана: скорость в участке не известна");
    try {
        diaphragm.zeta = storedAsDouble(quotient(excess, *section.dynamicPressure));
        diaphragm.share = openings ? openings->openShare(index, *diaphragm.zeta)
                                   : orificeOpenShare(*diaphragm.zeta);
    } catch (const Failure& failure) {
        diaphragm.zeta.reset();
        return section.warn("диафрагма не подобрана: " + duct::failureText(failure));
    }
}

// What a branch point's children lead to: the largest of their worst ends,
// and the first section on the way whose path is not known (the point itself
// first), which leaves the branch point unbalanced.
struct Ends {
    std::optional<double> largest;
    const Section* unknown = nullptr;
};
Ends endsBelow(const Section& node, const std::vector<Section>& sections) {
    Ends ends;
    ends.unknown = node.pathLoss ? nullptr : &node;
    for (const std::size_t child : node.children) {
        const Figure worst = worstEndOf(sections[child]);
        if (!worst && !ends.unknown)
            ends.unknown = &sections[child];
        else if (worst && (!ends.largest || *worst > *ends.largest))
            ends.largest = worst;
    }
    return ends;
}

// A child's residual against the worst of its siblings, %.
double residualOf(double largestLoss, double own) {
    return largestLoss > 0 ? (largestLoss - own) / largestLoss * 100 : 0.0;
}

// A branch point that cannot be balanced for a section not worked out says
// so, once: the lowest one above the failure, not every one on its way to
// the fan, nor one whose own path is not known (one above it says it).
void warnOfUnbalanced(std::vector<Section>& sections, const Tree& tree) {
    std::vector<bool> toldBelow(sections.size(), false);
    for (auto at = tree.order.rbegin(); at != tree.order.rend(); ++at) {
        Section& node = sections[*at];
        bool told = false;
        for (const std::size_t child : node.children)
            told = told || toldBelow[child];
        if (node.children.size() >= 2 && !told) {
            const Ends ends = endsBelow(node, sections);
            if (ends.unknown && ends.unknown != &node) {
                node.warn("увязка в узле не выполнена: не рассчитан участок " +
                          quoted(ends.unknown->name));
                told = true;
            }
        }
        toldBelow[*at] = told;
    }
}

} // namespace

void KeptOpenings::fit(std::size_t sections) {
    m_bySection.resize(sections);
}

double KeptOpenings::openShare(std::size_t section, double zeta) {
    Opening& kept = m_bySection[section];
    const auto pattern = std::bit_cast<std::uint64_t>(zeta);
    if (!kept.known || kept.zeta != pattern)
        kept = {pattern, orificeOpenShare(zeta), true}; // throws before it is kept
    return kept.share;
}

MainDirection balance(std::vector<Section>& sections, std::vector<Diaphragm>& diaphragms,
                      const Tree& tree, const NetworkSettings& settings, KeptOpenings* openings) {
    sumPaths(sections, tree);
    keepWorstEnds(sections, tree);
    MainDirection main = markMain(sections);
    warnOfUnbalanced(sections, tree);
    // The diaphragms numbered in the sections' order, before any residual
    // takes the place of a worst end; the branch points' children counted.
    std::uint32_t fitted = 0;
    std::size_t branches = 0;
    for (const Section& node : sections) {
        if (node.children.size() < 2)
            continue;
        branches += node.children.size();
        const Ends ends = endsBelow(node, sections);
        if (ends.unknown)
            continue; // said by warnOfUnbalanced
        const double largestLoss = *ends.largest - *node.pathLoss;
        for (const std::size_t child : node.children) {
            Section& section = sections[child];
            const double own = *worstEndOf(section) - *node.pathLoss;
            if (residualOf(largestLoss, own) > settings.tolerance)
                section.diaphragm = fitted++;
        }
    }
    main.overTolerance = static_cast<int>(fitted);
    system::reserveInHugePages(diaphragms, fitted);
    diaphragms.assign(fitted, Diaphragm{});
    if (openings)
        openings->fit(sections.size());
    // Each branch point's children are its own: the points are balanced on
    // two threads, each with about half of their children (the points stand
    // all in the first half of a tree numbered level by level), each child's
    // worst end read before its residual takes its place. A child of no
    // balanced point has none.
    std::size_t middle = 0;
    for (std::size_t half = 0; middle < sections.size() && half < branches / 2; ++middle)
        if (const std::size_t children = sections[middle].children.size(); children >= 2)
            half += children;
    splitInTwoAt(sections.size(), middle, [&](int, std::size_t first, std::size_t last) {
        for (std::size_t at = first; at < last; ++at) {
            const Section& node = sections[at];
            const Ends ends =
                node.children.size() < 2 ? Ends{std::nullopt, &node} : endsBelow(node, sections);
            for (const std::size_t child : node.children) {
                Section& section = sections[child];
                if (ends.unknown) {
                    section.residual.reset();
                    continue;
                }
                const double largestLoss = *ends.largest - *node.pathLoss;
                const double own = *worstEndOf(section) - *node.pathLoss;
                section.residual = residualOf(largestLoss, own);
                if (section.diaphragm != none)
                    fitDiaphragm(section, child, diaphragms[section.diaphragm], largestLoss - own,
                                 openings);
            }
        }
    });
    if (!sections.empty())
        sections[tree.fan].residual.reset();
    return main;
}

} // namespace velor::network
