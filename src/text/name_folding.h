#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// Element and column names as people type them into a file: in any case,
// Russian or English, with stray spaces. A name is compared once folded, with
// the known names, which are written folded.

namespace velor::text {

// A name as compared (UTF-8): without the spaces around it (space, tab, the
// no-break spaces U+00A0 and U+202F), each run of them inside it one space, its
// capital letters small (Latin, Cyrillic with Ё, Greek). Folding is done in
// place of the name's own bytes: it allocates nothing.
class FoldedName {
public:
    explicit FoldedName(std::string_view name);

    // Whether the whole name was folded; one longer than any name worth
    // comparing is not, and matches nothing.
    bool fits() const { return m_fits; }
    std::string_view text() const { return {m_bytes.data(), m_size}; }

    // Bytes enough for the longest known name and a few letters more (Cyrillic
    // is two bytes a letter).
    static constexpr std::size_t room = 96;

private:
    std::array<char, room> m_bytes{};
    std::size_t m_size = 0;
    bool m_fits = true;
};

} // namespace velor::text
