#pragma once

#include <array>
#include <cstddef>

// The last few things worked out, each kept with what it was worked out from:
// one asked for again is found among them, and a new one takes the place of
// the oldest. A route's rows repeat their sizes and fittings.

namespace velor::duct {

template <typename Entry, std::size_t Count = 16> class KeptFew {
public:
    // The kept entry for which holds(entry) is true, or nullptr.
    template <typename Holds> const Entry* find(const Holds& holds) const {
        for (const Entry& entry : m_entries)
            if (holds(entry))
                return &entry;
        return nullptr;
    }

    // The oldest entry, to be filled with a new one.
    Entry& oldest() {
        Entry& entry = m_entries[m_next];
        m_next = (m_next + 1) % Count;
        return entry;
    }

private:
    std::array<Entry, Count> m_entries{};
    std::size_t m_next = 0;
};

} // namespace velor::duct
