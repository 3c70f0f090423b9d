#pragma once

#include "network/network_model.h"
#include "network/standard_sizes.h"

#include <array>
#include <deque>
#include <string_view>
#include <unordered_map>
#include <vector>

// The sizes a network's sections have, each kept once for all the sections
// of it: those chosen from the network's series, and those its rows give,
// which two threads take at once, each into its own part.

namespace velor::network {

class KnownSizes {
public:
    KnownSizes() = default;
    // The series stays where it is as long as the sizes: theirs are views of it.
    explicit KnownSizes(const SizeSeries& series);

    const SizeSeries& series() const { return *m_series; }
    // One of the series' sizes of the shape.
    const KnownSize& chosen(DuctShape shape, const SizeCandidate& candidate) const;
    // A size given as text: nothing where the part has not been given it yet.
    const KnownSize* given(int part, std::string_view text) const;
    const KnownSize& give(int part, StoredText text, const SectionSize& size);

private:
    const SizeSeries* m_series = nullptr;
    std::array<std::vector<KnownSize>, 2> m_chosen; // round, rectangular, as in the series
    std::array<std::deque<KnownSize>, 2> m_given;
    // The texts each part was given first, to find them again by: as many as
    // a network has sizes, not one for each of a million sections that all
    // differ.
    std::array<std::unordered_map<std::string_view, const KnownSize*>, 2> m_givenTexts;
};

} // namespace velor::network
