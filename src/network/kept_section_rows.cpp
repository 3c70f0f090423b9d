/*
 * Keeps, by section name, what each section's rows were worked out from and what they gave.
 * start() runs once per computation: it finds or makes each section's entry and stores its inputs
 * anew wherever they differ. It marks an entry unchanged only when its own inputs match and its
 * results were stored, and, for a tee, when its parent and siblings match as well. finish() then
 * drops the entries that no section of the computation reached.
 */
#include "network/kept_section_rows.h"

namespace velor::network {
namespace {

bool operator==(const SectionNotes& one, const SectionNotes& other) {
    return one.warnings == other.warnings && one.rowWarnings == other.rowWarnings &&
           one.error == other.error && one.pathError == other.pathError;
}

// A missing figure is compared as -1, and so are both size figures when the section has no size.
KeptSectionRows::Figures figuresOf(const Section& section) {
    const std::optional<SectionSize> size = section.size();
    return {size ? size->a : -1,
            size ? size->area : -1,
            section.flow.value_or(-1),
            section.velocity().value_or(-1),
            section.dynamicPressure.value_or(-1),
            section.rows.size(),
            section.children.size(),
            size && size->round,
            section.teePassage,
            section.teeBranch,
            section.errorToldElsewhere};
}

// Whether the section is given what the entry holds; else the entry holds it now.
bool sameGiven(KeptSectionRows::Kept& kept, const Section& section, const NetworkInput& input,
               const RowReadings& readings, std::string_view parent) {
    bool same = true;
    // Any difference clears resultsKept before the entry is overwritten, so results from the old
    // inputs are not reused if this computation stops before storing its own.
    const auto differs = [&] {
        kept.resultsKept = false; // before anything of the above changes
        same = false;
    };
    const KeptSectionRows::Figures figures = figuresOf(section);
    if (!(kept.figures == figures)) {
        differs();
        kept.figures = figures;
    }
    if (kept.sizeText != section.sizeText()) {
        differs();
        kept.sizeText = section.sizeText();
    }
    if (kept.parent != parent) {
        differs();
        kept.parent = parent;
    }
    if (!(kept.notesBefore == section.allNotes())) {
        differs();
        kept.notesBefore.set(section.allNotes());
    }
    // A row is told apart by its reading's stamp and its line, not by its text.
    const auto given = [&](std::uint32_t row) {
        return KeptSectionRows::KeptRow{readings.stamp(row), input.rows.line(row)};
    };
    bool sameRows = kept.rowsGiven.size() == section.rows.size();
    for (std::size_t at = 0; sameRows && at < section.rows.size(); ++at)
        sameRows = kept.rowsGiven[at] == given(section.rows[at]);
    if (!sameRows) {
        differs();
        kept.rowsGiven.resize(section.rows.size());
        for (std::size_t at = 0; at < section.rows.size(); ++at)
            kept.rowsGiven[at] = given(section.rows[at]);
    }
    return same;
}

bool noNotes(const SectionNotes& notes) {
    return notes.warnings.empty() && notes.rowWarnings.empty() && notes.error.empty() &&
           notes.pathError.empty();
}

} // namespace

const SectionNotes& KeptNotes::get() const {
    // Entries without notes hold no object and all read this one empty set.
    static const SectionNotes none;
    return m_notes ? *m_notes : none;
}

void KeptNotes::set(const SectionNotes& notes) {
    // Empty notes free the held copy rather than keep an empty one, so the two states never
    // differ.
    if (noNotes(notes))
        m_notes.reset();
    else if (m_notes)
        *m_notes = notes;
    else
        m_notes = std::make_unique<SectionNotes>(notes);
}

bool KeptNotes::operator==(const SectionNotes& notes) const {
    return m_notes ? *m_notes == notes : noNotes(notes);
}

std::vector<KeptSectionRows::Kept*> KeptSectionRows::start(const std::vector<Section>& sections,
                                                           const NetworkInput& input,
                                                           const RowReadings& readings) {
    ++m_computation;
    m_inUse = 0;
    m_byName.reserve(sections.size()); // at once for the first computation's many
    std::vector<Kept*> kept(sections.size());
    std::vector<Entries::value_type*> order(sections.size());
    for (std::size_t at = 0; at < sections.size(); ++at) {
        const Section& section = sections[at];
        // The entry at the same index last time is tried first, and the name is hashed only when
        // the order has shifted.
        Entries::value_type* entry =
            at < m_order.size() && m_order[at]->first == section.name ? m_order[at] : nullptr;
        if (!entry) {
            const auto found = m_byName.find(section.name);
            if (found != m_byName.end())
                entry = &*found;
        }
        const bool known = entry != nullptr;
        if (!known)
            entry = &*m_byName.emplace(std::string(section.name), Kept()).first;
        Kept& found = entry->second;
        // Each entry is counted once per computation, even when a name repeats, for finish() to
        // compare with the map's size.
        if (found.computation != m_computation)
            ++m_inUse;
        order[at] = entry;
        const std::string_view parent =
            section.parent == none ? std::string_view() : sections[section.parent].name;
        // A newly made entry is never unchanged, though sameGiven has just filled it with this
        // section's inputs.
        found.ownUnchanged = sameGiven(found, section, input, readings, parent) && known;
        found.computation = m_computation;
        kept[at] = &found;
    }
    // A second pass, because a tee's flag reads the parent's and siblings' ownUnchanged, which the
    // first pass must have set for every section.
    for (std::size_t at = 0; at < sections.size(); ++at) {
        const Section& section = sections[at];
        bool unchanged = kept[at]->ownUnchanged;
        // A tee's row reads its combined section and the branches beside it.
        if (unchanged && (section.teePassage || section.teeBranch) && section.parent != none) {
            unchanged = kept[section.parent]->ownUnchanged;
            for (const std::uint32_t sibling : sections[section.parent].children)
                unchanged = unchanged && kept[sibling]->ownUnchanged;
        }
        // Once a section counts as changed, its stored results are marked gone until this
        // computation stores new ones.
        kept[at]->unchanged = unchanged && kept[at]->resultsKept;
        if (!kept[at]->unchanged)
            kept[at]->resultsKept = false;
    }
    m_order = std::move(order);
    return kept;
}

void KeptSectionRows::finish() {
    // Most often every entry is a section's still: none to look through.
    if (m_inUse == m_byName.size())
        return;
    // Entries not stamped with this computation belong to sections no longer in the network.
    std::erase_if(m_byName,
                  [this](const auto& entry) { return entry.second.computation != m_computation; });
}

} // namespace velor::network
