/*
 * Keeps each duct size that sections take, so that many sections can share one copy. The series'
 * sizes are copied at construction into two vectors, one per shape and in the series' order, and
 * `chosen` finds them by the candidate's address. Sizes given as text are appended into one of two
 * parts that fill independently. Up to a limit, each part also maps texts to entries so it can
 * find them again.
 */
#include "network/known_sizes.h"

namespace velor::network {
namespace {

// Beyond as many texts, a part's sizes are kept for each section alone.
constexpr std::size_t mostTextsFound = 1024;

// The order here sets which slot of `m_chosen` each shape fills, and `chosen` maps Round to 0 and
// any other shape to 1 to match it.
constexpr std::array shapes{DuctShape::Round, DuctShape::Rectangular};

} // namespace

KnownSizes::KnownSizes(const SizeSeries& series) : m_series(&series) {
    for (std::size_t shape = 0; shape < shapes.size(); ++shape)
        for (const SizeCandidate& candidate : series.of(shapes[shape]))
            m_chosen[shape].push_back(
                {{candidate.size.round, candidate.size.a, candidate.area}, candidate.storedText()});
}

const KnownSize& KnownSizes::chosen(DuctShape shape, const SizeCandidate& candidate) const {
    const std::size_t at = shape == DuctShape::Round ? 0 : 1;
    // The candidate must be an element of `series.of(shape)`. Its offset in that array indexes the
    // copy made in the same order; for example, the third candidate gives index 2.
    return m_chosen[at][static_cast<std::size_t>(&candidate - m_series->of(shape).data())];
}

const KnownSize* KnownSizes::given(int part, std::string_view text) const {
    const auto& texts = m_givenTexts[static_cast<std::size_t>(part)];
    const auto found = texts.find(text);
    return found == texts.end() ? nullptr : found->second;
}

const KnownSize& KnownSizes::give(int part, StoredText text, const SectionSize& size) {
    const auto at = static_cast<std::size_t>(part);
    // A deque keeps earlier entries where they are as it grows, so the map's pointers and the
    // references handed out stay valid.
    const KnownSize& kept = m_given[at].emplace_back(KnownSize{size, text});
    // From the 1024th distinct text on, sizes are still kept but not indexed, so `given` returns
    // null for them and each such section gets its own entry.
    if (m_givenTexts[at].size() < mostTextsFound)
        m_givenTexts[at].emplace(text.view(), &kept);
    return kept;
}

} // namespace velor::network
