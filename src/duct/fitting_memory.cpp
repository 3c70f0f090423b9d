#include "duct/fitting_memory.h"

#include "duct/kept_few.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velor::duct {
namespace {

struct KeptSize {
    bool given = false;
    DuctSize size;

    bool holds(const std::optional<DuctSize>& other) const {
        if (!other)
            return !given;
        // The texts too: they are what the fitting's figures are worked out from.
        return given && size.sameSection(*other) && size.first == other->first &&
               size.second == other->second;
    }
    void keep(const std::optional<DuctSize>& other) {
        given = other.has_value();
        if (given)
            size = *other;
    }
};

// A fitting's inputs kept as copies, the texts one after another.
class KeptInputs {
public:
    bool hold(Element element, const FittingTexts& texts) const {
        if (!m_filled || element != m_element || !m_size.holds(texts.size) ||
            !m_size2.holds(texts.size2))
            return false;
        std::size_t at = 0;
        for (const std::string_view text : textsOf(texts)) {
            if (m_lengths[at] != text.size() ||
                m_texts.compare(m_starts[at], text.size(), text) != 0)
                return false;
            ++at;
        }
        return true;
    }

    void keep(Element element, const FittingTexts& texts) {
        m_filled = true;
        m_element = element;
        m_size.keep(texts.size);
        m_size2.keep(texts.size2);
        m_texts.clear();
        std::size_t at = 0;
        for (const std::string_view text : textsOf(texts)) {
            m_starts[at] = m_texts.size();
            m_lengths[at] = text.size();
            m_texts += text;
            ++at;
        }
    }

    static constexpr std::size_t textCount = 8;
    static std::array<std::string_view, textCount> textsOf(const FittingTexts& texts) {
        return {texts.length,     texts.angle,    texts.n,     texts.radius,
                texts.correction, texts.mounting, texts.shape, texts.zeta};
    }

private:
    bool m_filled = false;
    Element m_element = Element::Duct;
    KeptSize m_size;
    KeptSize m_size2;
    std::string m_texts;
    std::array<std::size_t, textCount> m_starts{};
    std::array<std::size_t, textCount> m_lengths{};
};

// Which of the memory's sets a fitting is kept in: FNV-1a over its element and
// the texts it is worked out from.
std::size_t setOf(Element element, const FittingTexts& texts, std::size_t sets) {
    std::uint64_t hash = 0xCBF29CE484222325u ^ static_cast<std::uint64_t>(element);
    const auto add = [&hash](std::string_view text) {
        for (const char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001B3u;
        }
    };
    const auto addSize = [&add](const std::optional<DuctSize>& size) {
        if (size) {
            add(size->first);
            add(size->second);
        }
    };
    addSize(texts.size);
    addSize(texts.size2);
    for (const std::string_view text : KeptInputs::textsOf(texts))
        add(text);
    return static_cast<std::size_t>(hash % sets);
}

// A route's rows repeat a few hundred fittings at most, but in any order: they
// are kept in sets by the hash of their inputs, each set the last few of its
// own.
class FittingMemory {
public:
    Fitting of(Element element, const FittingTexts& texts) {
        KeptFew<Entry, waysPerSet>& kept = m_sets[setOf(element, texts, m_sets.size())];
        if (const Entry* found =
                kept.find([&](const Entry& entry) { return entry.inputs.hold(element, texts); }))
            return found->fitting;
        Fitting fitting = fittingOf(element, texts); // may throw: nothing is kept
        Entry& entry = kept.oldest();
        entry.inputs.keep(element, texts);
        entry.fitting = fitting;
        return fitting;
    }

private:
    struct Entry {
        KeptInputs inputs;
        Fitting fitting;
    };
    static constexpr std::size_t waysPerSet = 4;
    static constexpr std::size_t setCount = 256;
    std::vector<KeptFew<Entry, waysPerSet>> m_sets =
        std::vector<KeptFew<Entry, waysPerSet>>(setCount);
};

} // namespace

Fitting rememberedFittingOf(Element element, const FittingTexts& texts) {
    thread_local FittingMemory memory;
    return memory.of(element, texts);
}

} // namespace velor::duct
