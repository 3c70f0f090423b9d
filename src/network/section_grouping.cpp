#include "network/section_grouping.h"

#include "system/huge_pages.h"

namespace velor::network {

void SectionGrouping::take(std::string_view name) {
    const std::size_t index = sectionOfRow.size();
    // A section is named on its first row, as a flow is given: a row
    // without a name is the row above's section's.
    if (name.empty() && m_last != noSection)
        name = m_lastName;
    if (name.empty()) {
        unplaced.push_back(index);
        sectionOfRow.push_back(noSection);
        return;
    }
    if (m_last != noSection && name == m_lastName) {
        if (m_lastIndex + 1 != index)
            scattered[m_last] = true;
        m_lastIndex = index;
        sectionOfRow.push_back(m_last);
        ++counts[m_last];
        return;
    }
    const auto next = static_cast<std::uint32_t>(firstRows.size());
    const std::uint32_t found =
        names.findOrAdd(name, next, [this](std::uint32_t section) { return m_names[section]; });
    m_lastName = name;
    m_last = found;
    m_lastIndex = index;
    if (found == next) {
        firstRows.push_back(static_cast<std::uint32_t>(index));
        m_names.push_back(name);
        counts.push_back(0);
        scattered.push_back(false);
    } else {
        scattered[found] = true; // back after another section's rows
    }
    sectionOfRow.push_back(found);
    ++counts[found];
}

void SectionGrouping::expect(std::size_t rows) {
    const std::size_t taken = sectionOfRow.size();
    if (taken == 0 || rows <= taken)
        return;
    const std::size_t sections = sectionCount() * (rows / taken) +
                                 sectionCount() * (rows % taken) / taken;
    // The lists with some room to spare, which costs nothing untouched; the
    // names' table, filled as it is made, as large as it must be.
    const auto spared = [](std::size_t count) { return count + count / 8; };
    system::reserveInHugePages(sectionOfRow, spared(rows));
    system::reserveInHugePages(firstRows, spared(sections));
    system::reserveInHugePages(counts, spared(sections));
    system::reserveInHugePages(m_names, spared(sections));
    scattered.reserve(spared(sections));
    names.expect(sections);
}

void SectionGrouping::take(std::span<const std::string_view> rowNames) {
    for (std::size_t at = 0; at < rowNames.size(); ++at) {
        const std::size_t coming = at + SectionNames::fetchDistance;
        // A name searched for: one that is not the row above's.
        if (coming < rowNames.size() && !rowNames[coming].empty() &&
            rowNames[coming] != rowNames[coming - 1])
            names.fetchAhead(rowNames[coming]);
        take(rowNames[at]);
    }
}

} // namespace velor::network
