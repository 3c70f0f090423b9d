#include "network/section_names.h"

#include "system/huge_pages.h"

namespace velor::network {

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
