#include "network/sections.h"

#include "lookup/number_text.h"
#include "route/element.h"
#include "route/route_columns.h"

#include <unordered_map>

namespace velor::network {
namespace {

constexpr std::size_t sectionColumn = route::inputColumnAt("section");
constexpr std::size_t parentColumn = route::inputColumnAt("parent");
constexpr std::size_t elementColumn = route::inputColumnAt("element");
constexpr std::size_t flowColumn = route::inputColumnAt("flow");

// A row's parent and flow against what the section's rows gave before it.
void takeRow(const NetworkInput& input, std::size_t index, Section& section) {
    const std::string_view parent = input.text(index, parentColumn);
    if (!parent.empty()) {
        if (section.parentName.empty())
            section.parentName = parent;
        else if (section.parentName != parent)
            section.fail("строки участка называют разные предыдущие участки: «" +
                         section.parentName + "» и «" + std::string(parent) + "»");
    }
    if (const std::optional<double> flow = numberOf(input.text(index, flowColumn))) {
        if (!section.givenFlow)
            section.givenFlow = flow;
        else if (*section.givenFlow != *flow)
            section.fail("строки участка дают разные расходы: " + displayText(*section.givenFlow) +
                         " и " + displayText(*flow) + " м³/ч");
    }
    const std::optional<route::Element> element =
        route::elementNamed(input.text(index, elementColumn));
    section.teePassage = section.teePassage || element == route::Element::TeePass;
    section.teeBranch = section.teeBranch || element == route::Element::TeeBranch;
    if (element == route::Element::Duct) {
        if (section.ductRow == none)
            section.ductRow = index;
        else
            section.fail("в участке два воздуховода (duct): строки " +
                         std::to_string(input.rows.line(section.ductRow)) + " и " +
                         std::to_string(input.rows.line(index)));
    }
    section.rows.push_back(index);
}

} // namespace

std::vector<Section> sectionsOf(const NetworkInput& input, std::vector<std::size_t>& unplaced) {
    std::vector<Section> sections;
    std::unordered_map<std::string_view, std::size_t> named;
    for (std::size_t index = 0; index < input.rows.size(); ++index) {
        const std::string_view name = input.text(index, sectionColumn);
        if (name.empty()) {
            unplaced.push_back(index);
            continue;
        }
        const auto [found, added] = named.try_emplace(name, sections.size());
        if (added) {
            sections.emplace_back();
            sections.back().name = name;
            sections.back().firstLine = input.rows.line(index);
        }
        takeRow(input, index, sections[found->second]);
    }
    return sections;
}

} // namespace velor::network
