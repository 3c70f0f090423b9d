#pragma once

#include "network/network_model.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// Sections by name: an open-addressed table of indices, each slot with its
// name's hash, so that a million names are found without a node each. The
// names are the sections' own: the table keeps none.

namespace velor::network {

class SectionNames {
public:
    static constexpr std::uint32_t missing = static_cast<std::uint32_t>(-1);

    // The index of the section under this name; else sections.size(), taken
    // for it, and the caller adds a section of that name there.
    std::uint32_t findOrAdd(std::string_view name, std::span<const Section> sections);
    std::uint32_t find(std::string_view name, std::span<const Section> sections) const;

private:
    struct Slot {
        std::uint32_t index = missing;
        std::uint32_t hash = 0;
    };
    std::size_t slotOf(std::string_view name, std::uint32_t hash,
                       std::span<const Section> sections) const;
    void grow();

    std::vector<Slot> m_slots = std::vector<Slot>(1024);
    std::size_t m_count = 0;
};

} // namespace velor::network
