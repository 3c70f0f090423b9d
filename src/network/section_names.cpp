#include "network/section_names.h"

#include "network/huge_pages.h"

#include <functional>

namespace velor::network {
namespace {

std::uint32_t hashOf(std::string_view name) {
    const std::size_t hash = std::hash<std::string_view>{}(name);
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

} // namespace

// The slot holding the name, or the empty one where it would go.
std::size_t SectionNames::slotOf(std::string_view name, std::uint32_t hash,
                                 std::span<const Section> sections) const {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = m_slots[at];
        if (slot.index == missing || (slot.hash == hash && sections[slot.index].name == name))
            return at;
    }
}

void SectionNames::grow() {
    std::vector<Slot> old;
    reserveInHugePages(old, m_slots.size() * 2);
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

std::uint32_t SectionNames::findOrAdd(std::string_view name, std::span<const Section> sections) {
    const std::uint32_t hash = hashOf(name);
    std::size_t at = slotOf(name, hash, sections);
    if (m_slots[at].index != missing)
        return m_slots[at].index;
    // Kept at most half full, so that a search ends soon.
    if (2 * (m_count + 1) > m_slots.size()) {
        grow();
        at = slotOf(name, hash, sections);
    }
    const auto next = static_cast<std::uint32_t>(sections.size());
    m_slots[at] = {next, hash};
    ++m_count;
    return next;
}

std::uint32_t SectionNames::find(std::string_view name, std::span<const Section> sections) const {
    return m_slots[slotOf(name, hashOf(name), sections)].index;
}

} // namespace velor::network
