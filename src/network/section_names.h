#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// Sections by name: an open-addressed table of indices, each slot with its
// name's hash, so that a million names are found without a node each.

namespace velor::network {

class SectionNames {
public:
    static constexpr std::uint32_t missing = static_cast<std::uint32_t>(-1);

    // The index already under this name, or added as next (then added is set).
    std::uint32_t findOrAdd(std::string_view name, std::uint32_t next, bool& added);
    std::uint32_t find(std::string_view name) const;

private:
    struct Slot {
        std::uint32_t index = missing;
        std::uint32_t hash = 0;
    };
    std::size_t slotOf(std::string_view name, std::uint32_t hash) const;
    void grow();

    std::vector<Slot> m_slots = std::vector<Slot>(1024);
    std::vector<std::string_view> m_names; // by index
};

} // namespace velor::network
