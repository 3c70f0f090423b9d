#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

// Sections by name: an open-addressed table of indices, each slot with its
// name's hash, so that a million names are found without a node each. The
// table keeps no names: nameOf(index) gives the name of the section there.

namespace velor::network {

class SectionNames {
public:
    static constexpr std::uint32_t missing = static_cast<std::uint32_t>(-1);

    // The index under this name; else next, taken for it.
    template <typename NameOf>
    std::uint32_t findOrAdd(std::string_view name, std::uint32_t next, const NameOf& nameOf) {
        const std::uint32_t hash = hashOf(name);
        std::size_t at = slotOf(name, hash, nameOf);
        if (m_slots[at].index != missing)
            return m_slots[at].index;
        // Kept at most half full, so that a search ends soon.
        if (2 * (m_count + 1) > m_slots.size()) {
            grow();
            at = slotOf(name, hash, nameOf);
        }
        m_slots[at] = {next, hash};
        ++m_count;
        return next;
    }

    // Room for about as many names: for as many as a power of two of slots
    // holds without growing, at most; more are room grown as ever.
    void expect(std::size_t names);

    template <typename NameOf>
    std::uint32_t find(std::string_view name, const NameOf& nameOf) const {
        return m_slots[slotOf(name, hashOf(name), nameOf)].index;
    }

    // The name's first slot fetched into the cache ahead of a search for it:
    // a million names spread over the table, each search waits on memory,
    // and a search asked for fetchDistance names ahead finds its slot at hand.
    // Far enough for memory to answer, near enough for the slots to stay.
    static constexpr std::size_t fetchDistance = 16;
    void fetchAhead(std::string_view name) const {
#if defined(__GNUC__) || defined(__clang__)
        __builtin_prefetch(&m_slots[hashOf(name) & (m_slots.size() - 1)]);
#else
        (void)name;
#endif
    }

private:
    struct Slot {
        std::uint32_t index = missing;
        std::uint32_t hash = 0;
    };

    static std::uint32_t hashOf(std::string_view name) {
        const std::size_t hash = std::hash<std::string_view>{}(name);
        return static_cast<std::uint32_t>(hash ^ (hash >> 32));
    }

    // The slot holding the name, or the empty one where it would go.
    template <typename NameOf>
    std::size_t slotOf(std::string_view name, std::uint32_t hash, const NameOf& nameOf) const {
        const std::size_t mask = m_slots.size() - 1;
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& slot = m_slots[at];
            if (slot.index == missing || (slot.hash == hash && nameOf(slot.index) == name))
                return at;
        }
    }

    void grow();
    // The table at this many slots, a power of two, its names in their new places.
    void rehash(std::size_t slots);

    std::vector<Slot> m_slots = std::vector<Slot>(1024);
    std::size_t m_count = 0;
};

} // namespace velor::network
