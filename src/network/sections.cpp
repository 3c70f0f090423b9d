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
    const InputRow& row = input.rows[index];
    const std::string_view parent = input.text(row, parentColumn);
    if (!parent.empty()) {
        if (section.parentName.empty())
            section.parentName = parent;
        else if (section.parentName != parent)
            section.fail("строки участка называют разные предыдущие участки: «" +
                         section.parentName + "» и «" + std::string(parent) + "»");
    }
    if (const std::optional<double> flow = numberOf(input.text(row, flowColumn))) {
        if (!section.givenFlow)
            section.givenFlow = flow;
        else if (*section.givenFlow != *flow)
            section.fail("строки участка дают разные расходы: " + displayText(*section.givenFlow) +
                         " и " + displayText(*flow) + " м³/ч");
    }
    const std::optional<route::Element> element =
        route::elementNamed(input.text(row, elementColumn));
    section.teePassage = section.teePassage || element == route::Element::TeePass;
    section.teeBranch = section.teeBranch || element == route::Element::TeeBranch;
    if (element == route::Element::Duct) {
        if (section.ductRow == none)
            section.ductRow = index;
        else
            section.fail("в участке два воздуховода (duct): строки " +
                         std::to_string(input.rows[section.ductRow].line) + " и " +
                         std::to_string(row.line));
    }
    section.rows.push_back(index);
}

} // namespace

std::vector<Section> sectionsOf(const NetworkInput& input, std::vector<RowResult>& results) {
    std::vector<Section> sections;
    std::unordered_map<std::string, std::size_t> named;
    results.assign(input.rows.size(), {});
    for (std::size_t index = 0; index < input.rows.size(); ++index) {
        const InputRow& row = input.rows[index];
        const std::string_view name = input.text(row, sectionColumn);
        if (name.empty()) {
            results[index].error = "не задан участок (столбец section)";
            continue;
        }
        const auto [found, added] = named.try_emplace(std::string(name), sections.size());
        if (added) {
            sections.emplace_back();
            sections.back().name = name;
            sections.back().firstLine = row.line;
        }
        takeRow(input, index, sections[found->second]);
        results[index].section = found->second;
    }
    return sections;
}

} // namespace velor::network
