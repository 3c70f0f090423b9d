#include "network/sections.h"

#include "duct/columns.h"
#include "duct/element.h"
#include "lookup/number_text.h"
#include "network/flows.h"
#include "network/split_work.h"
#include "system/huge_pages.h"
#include "text/with_comma.h"

namespace velor::network {
namespace {

// A million of them at once: each byte more is a megabyte more.
static_assert(sizeof(Section) <= 120);

constexpr std::size_t sectionColumn = duct::inputColumnAt("section");
constexpr std::size_t parentColumn = duct::inputColumnAt("parent");
constexpr std::size_t flowColumn = duct::inputColumnAt("flow");

// A row's parent and flow against what the section's rows gave before it;
// room: where its fields are read, once for all that follows.
void takeRow(const NetworkInput& input, std::uint32_t index, Section& section,
             std::string_view& parentName, std::uint32_t& parentRow,
             std::vector<std::string_view>& room) {
    const std::span<const std::string_view> fields = input.rows.fields(index, room);
    const std::string_view parent = input.columns.of(fields, parentColumn);
    if (!parent.empty()) {
        if (parentName.empty()) {
            parentName = parent;
            parentRow = index;
        } else if (parentName != parent)
            section.fail("строки участка называют разные предыдущие участки: «" +
                         std::string(parentName) + "» и «" + std::string(parent) + "»");
    }
    if (const std::optional<double> flow = input.flow(index, fields)) {
        // Its row fails on it, as its section does here: no sum takes it.
        if (const std::optional<std::string> refused =
                flowRefused(*flow, input.columns.of(fields, flowColumn)))
            section.failAfter("строка " + std::to_string(input.rows.line(index)) + ": " + *refused);
        else if (!section.flow)
            section.flow = flow;
        else if (*section.flow != *flow)
            section.fail("строки участка дают разные расходы: " + displayText(*section.flow) +
                         " и " + displayText(*flow) + " м³/ч");
    }
    const std::optional<duct::Element> element = input.element(index, fields);
    section.teePassage = section.teePassage || element == duct::Element::TeePass;
    section.teeBranch = section.teeBranch || element == duct::Element::TeeBranch;
    if (element == duct::Element::Duct) {
        if (section.ductRow == none)
            section.ductRow = index;
        else
            section.moreDucts = true;
    }
}

} // namespace

ReadSections sectionsOf(const NetworkInput& input, SectionGrouping& grouping, IndexLists& rows) {
    grouping.namesTaken();
    ReadSections read;
    read.names = std::move(grouping.names);
    std::vector<Section>& sections = read.sections;
    constexpr std::uint32_t noSection = SectionGrouping::noSection;
    std::vector<std::uint32_t>& sectionOfRow = grouping.sectionOfRow;
    const std::vector<std::uint32_t>& firstRows = grouping.firstRows;
    const std::vector<std::uint32_t>& counts = grouping.counts;
    const std::vector<bool>& scattered = grouping.scattered;
    const auto nameOf = [&](std::uint32_t section) {
        return input.storedText(firstRows[section], sectionColumn);
    };
    const std::size_t count = firstRows.size();
    // The rows of each section whose rows do not follow one another together,
    // in their order.
    const auto listed = [&](std::size_t section) {
        return scattered[section] || counts[section] > RowIndices::mostFollowing;
    };
    std::vector<std::uint32_t> listSizes(count);
    for (std::size_t at = 0; at < count; ++at)
        listSizes[at] = listed(at) ? counts[at] : 0;
    const std::vector<std::uint32_t> starts =
        rows.group(listSizes, sectionOfRow.size(), [&](std::size_t index) {
            const std::uint32_t section = sectionOfRow[index];
            return section != noSection && listed(section) ? section : none;
        });
    std::vector<std::uint32_t>().swap(listSizes);
    std::vector<std::uint32_t>().swap(sectionOfRow);
    // The sections, once the rows' sections are gone: their pages taken on
    // two threads, as zeroing them is much of the time of making them, the
    // more on a virtual machine.
    system::reserveInHugePages(sections, count);
    splitInTwo(count, [&](int, std::size_t first, std::size_t last) {
        system::populate(sections.data() + first, (last - first) * sizeof(Section));
    });
    sections.resize(count);
    system::reserveInHugePages(read.parentRows, sections.size());
    read.parentRows.assign(sections.size(), none);
    // Each section's rows are its own: the halves are taken on two threads.
    splitInTwo(sections.size(), [&](int, std::size_t first, std::size_t last) {
        std::vector<std::string_view> room;
        for (std::size_t at = first; at < last; ++at) {
            Section& section = sections[at];
            section.name = nameOf(static_cast<std::uint32_t>(at));
            section.rows = listed(at) ? RowIndices(rows.list(starts[at], counts[at]))
                                      : RowIndices(firstRows[at], counts[at]);
            std::string_view parentName;
            for (const std::uint32_t index : section.rows)
                takeRow(input, index, section, parentName, read.parentRows[at], room);
        }
    });
    // The sections hold their rows now.
    std::vector<std::uint32_t>().swap(grouping.firstRows);
    std::vector<std::uint32_t>().swap(grouping.counts);
    std::vector<bool>().swap(grouping.scattered);
    return read;
}

} // namespace velor::network
