#pragma once

#include "system/huge_pages.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <stdexcept>
#include <vector>

// A list of indices (a section's children, the rows of one whose rows do not
// follow one another) in the room of one pointer: where the lists are kept,
// each list's count stands before its indices. A million sections hold one
// each.

namespace velor::network {

// No section, row or diaphragm: indices of millions are kept in 32 bits.
inline constexpr std::uint32_t none = static_cast<std::uint32_t>(-1);

class IndexList {
public:
    IndexList() = default; // empty
    // The list whose count is at counted, its indices after it.
    explicit IndexList(const std::uint32_t* counted) : m_counted(counted) {}

    std::size_t size() const { return m_counted ? m_counted[0] : 0; }
    bool empty() const { return size() == 0; }
    std::uint32_t operator[](std::size_t at) const { return m_counted[1 + at]; }
    const std::uint32_t* begin() const { return m_counted ? m_counted + 1 : nullptr; }
    const std::uint32_t* end() const { return begin() + size(); }
    auto rbegin() const { return std::make_reverse_iterator(end()); }
    auto rend() const { return std::make_reverse_iterator(begin()); }
    const std::uint32_t* counted() const { return m_counted; }

private:
    const std::uint32_t* m_counted = nullptr;
};

// Lists of indices kept one after another, each after its count (none for
// an empty one).
class IndexLists {
public:
    // The indices below count, each into the list listOf(index) names (into
    // none for none), in their order; sizes: each list's.
    // Where each list starts, for list().
    template <typename ListOf>
    std::vector<std::uint32_t> group(const std::vector<std::uint32_t>& sizes, std::size_t count,
                                     const ListOf& listOf) {
        std::vector<std::uint32_t> places = place(sizes);
        for (std::size_t index = 0; index < count; ++index)
            if (const std::uint32_t list = listOf(index); list != none)
                m_kept[places[list]++] = static_cast<std::uint32_t>(index);
        for (std::size_t list = 0; list < places.size(); ++list)
            places[list] -= sizes[list];
        return places;
    }
    // The list whose first index is at place, of size indices.
    IndexList list(std::uint32_t place, std::size_t size) const {
        return size == 0 ? IndexList() : IndexList(m_kept.data() + place - 1);
    }

private:
    // Room for lists of these sizes, each count written: where each one's
    // first index goes.
    template <typename Sizes> std::vector<std::uint32_t> place(const Sizes& sizes) {
        std::size_t total = 0;
        for (const std::size_t size : sizes)
            total += size == 0 ? 0 : size + 1;
        if (total > std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("more than 4 294 967 295 indices in lists");
        m_kept.clear();
        system::reserveInHugePages(m_kept, total);
        m_kept.resize(total);
        std::vector<std::uint32_t> places;
        places.reserve(std::size(sizes));
        std::uint32_t next = 0;
        for (const std::size_t size : sizes) {
            if (size != 0) {
                m_kept[next] = static_cast<std::uint32_t>(size);
                ++next;
            }
            places.push_back(next);
            next += static_cast<std::uint32_t>(size);
        }
        return places;
    }

    std::vector<std::uint32_t> m_kept;
};

} // namespace velor::network
