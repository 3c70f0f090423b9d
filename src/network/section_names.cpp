#include "network/section_names.h"

#include "system/huge_pages.h"

namespace velor::network {

void SectionNames::grow() {
    rehash(m_slots.size() * 2);
}

void SectionNames::expect(std::size_t names) {
    // Names expected are names guessed: a table too large would be filled
    // by no one and cost its memory all the same.
    std::size_t slots = m_slots.size();
    while (slots <= names)
        slots *= 2;
    if (slots > m_slots.size())
        rehash(slots);
}

void SectionNames::rehash(std::size_t slots) {
    std::vector<Slot> old;
    system::reserveInHugePages(old, slots);
    old.resize(slots);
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
