#include "network/section_names.h"

#include "system/huge_pages.h"

#include <functional>

namespace velor::network {

std::uint32_t SectionNames::hashOf(std::string_view name) {
    const std::size_t hash = std::hash<std::string_view>{}(name);
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

void SectionNames::grow() {
    std::vector<Slot> old;
    system::reserveInHugePages(old, m_slots.size() * 2);
    old.resize(m_slots.size() * 2);
    old.swap(m_slots);
    const std::size_t mask = m_slots.size() - 1;
    for (const Slot& slot : old) {
        if (slot.index == missing)
            continue;
        std::size_t at = slot.hash & mask;
        while (m_slots[at].index != missing)
            at = (at + 1) & mask;
        m_slots[at] = slot;
    }
}

} // namespace velor::network
