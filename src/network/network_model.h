#pragma once

#include "duct/air_flow.h"
#include "duct/duct_size.h"
#include "duct/row.h"
#include "duct/row_error.h"

#include "network/figure.h"
#include "network/index_list.h"
#include "network/stored_text.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// A branched system as sections (участки): each knows its rows, its parent
// toward the fan and its children, and gathers its figures as they are worked
// out, from the flows at the ends to the balancing at the branch points.

namespace velor::network {

struct NetworkInput;

// A section's name as messages quote it.
inline std::string quoted(std::string_view name) {
    return "«" + std::string(name) + "»";
}

// A section's duct size as its figures use it.
struct SectionSize {
    bool round = true;
    double a = 0;    // m: the diameter, or side a
    double area = 0; // m²
};

inline SectionSize sectionSizeOf(const duct::DuctSize& size) {
    return {size.round, size.a, size.area()};
}

// A size sections have, with its text as given or chosen (mm): kept once for
// all the sections of it.
struct KnownSize {
    SectionSize size;
    StoredText text;
};

// A row that cannot be worked out for a section's failure told where it
// arose: the row's own columns say it, standard error does not again.
class FailureFollows : public duct::RowError {
public:
    using duct::RowError::RowError;
};

// What few sections have: warnings, errors.
struct SectionNotes {
    std::vector<std::string> warnings;    // its own
    std::vector<std::string> rowWarnings; // its rows', each after its line
    std::string error;                    // its own figures could not all be worked out
    std::string pathError;                // its path from the fan could not: its own figures stand
};

// The diaphragm that balances a branch, kept for the sections that have one.
struct Diaphragm {
    Figure zeta;
    Figure share; // n = F0/F
};

// A section's rows, as indices into the input's rows in their order: most
// sections' rows follow one another in the file, and are told by the first and
// their count; the others' by a list the network holds. Either in the room of
// one pointer: a list's place is even, and the first and the count are kept
// with the lowest bit set.
class RowIndices {
public:
    // The most rows that are told by their first and count.
    static constexpr std::uint32_t mostFollowing = std::numeric_limits<std::uint32_t>::max() >> 1;

    RowIndices() = default;
    RowIndices(std::uint32_t first, std::uint32_t count)
        : m_bits(std::uint64_t{first} << 32 | std::uint64_t{count} << 1 | 1) {
        if (count > mostFollowing)
            throw std::length_error("more than 2 147 483 647 rows that follow one another");
    }
    explicit RowIndices(IndexList listed)
        : m_bits(reinterpret_cast<std::uintptr_t>(listed.counted())) {}

    std::size_t size() const {
        return following() ? static_cast<std::uint32_t>(m_bits) >> 1 : listed().size();
    }
    bool empty() const { return size() == 0; }
    std::uint32_t operator[](std::size_t at) const {
        return following()
                   ? static_cast<std::uint32_t>(m_bits >> 32) + static_cast<std::uint32_t>(at)
                   : listed()[at];
    }
    std::uint32_t front() const { return (*this)[0]; }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::uint32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = const std::uint32_t*;
        using reference = std::uint32_t;

        Iterator() = default;
        Iterator(const RowIndices& rows, std::size_t at) : m_rows(&rows), m_at(at) {}
        std::uint32_t operator*() const { return (*m_rows)[m_at]; }
        Iterator& operator++() {
            ++m_at;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++m_at;
            return before;
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }

    private:
        const RowIndices* m_rows = nullptr;
        std::size_t m_at = 0;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

private:
    bool following() const { return (m_bits & 1) != 0; }
    IndexList listed() const {
        return IndexList(
            reinterpret_cast<const std::uint32_t*>(static_cast<std::uintptr_t>(m_bits)));
    }

    std::uint64_t m_bits = 1; // none, following
};

// Millions of sections are held at once: their texts are views of the input's
// rows (or of the network's sizes), their rows and children views of lists the
// network holds, and what few have is kept apart. What is read from the duct's
// row when asked (its length, its air) is not kept.
struct Section {
    StoredText name;
    RowIndices rows;
    IndexList children; // in the order they first appear
    std::uint32_t ductRow = none;
    std::uint32_t parent = none;
    std::uint32_t diaphragm = none; // into the network's diaphragms
    bool teePassage : 1 = false;    // a tee-pass row among its rows
    bool teeBranch : 1 = false;     // a tee-branch row
    bool main : 1 = false;
    bool moreDucts : 1 = false; // duct rows besides ductRow: one duct in parts
    // Its error is told where it arose: on a row of its, or on the section
    // it follows from. Not a bit beside the others: its rows set it on one
    // thread while a tee beside it reads its size on the other.
    bool errorToldElsewhere = false;

    Figure flow; // m³/h
    Figure dynamicPressure;
    Figure frictionFactor;
    Figure friction;     // R, Pa/m
    Figure frictionLoss; // R·l
    Figure loss;         // R·l + Z
    Figure pathLoss;     // from the fan's section to this one's end
    Figure residual;     // %

    // v, m/s: its flow in its size, known with its Pд.
    Figure velocity() const {
        return dynamicPressure && flow && m_size ? Figure(velocityOfFlow()) : Figure();
    }
    // The same worked out, its flow and size known.
    double velocityOfFlow() const { return duct::velocityOf(*flow, m_size->size.area); }
    // Z: what of its loss is not its duct's friction, known with its loss.
    Figure localLoss() const { return loss ? Figure(*loss - frictionLoss.value_or(0)) : Figure(); }

    std::optional<SectionSize> size() const {
        return m_size ? std::optional<SectionSize>(m_size->size) : std::nullopt;
    }
    // mm, as given or as chosen.
    StoredText sizeText() const { return m_size ? m_size->text : StoredText(); }
    // Kept where the network keeps its sizes, as long as the section.
    void setSize(const KnownSize& size) { m_size = &size; }

    const std::vector<std::string>& warnings() const { return notes().warnings; }
    const std::vector<std::string>& rowWarnings() const { return notes().rowWarnings; }
    const std::string& error() const { return notes().error; }
    const std::string& pathError() const { return notes().pathError; }

    void warn(std::string text) { kept().warnings.push_back(std::move(text)); }
    void warnOfRow(std::string text) { kept().rowWarnings.push_back(std::move(text)); }
    bool failed() const { return !error().empty(); }
    void fail(std::string why) {
        if (!failed())
            kept().error = std::move(why);
    }
    // Failed for what failed before it, which says so itself.
    void failAfter(std::string why) {
        if (!failed())
            errorToldElsewhere = true;
        fail(std::move(why));
    }
    void failPath(std::string why) { kept().pathError = std::move(why); }

    // All it notes, and the same put back: what a computation kept gives again.
    const SectionNotes& allNotes() const { return notes(); }
    void setNotes(const SectionNotes& notes) {
        if (m_notes || !notes.warnings.empty() || !notes.rowWarnings.empty() ||
            !notes.error.empty() || !notes.pathError.empty())
            kept() = notes;
    }

private:
    const SectionNotes& notes() const {
        static const SectionNotes nothing;
        return m_notes ? *m_notes : nothing;
    }
    SectionNotes& kept() {
        if (!m_notes)
            m_notes = std::make_unique<SectionNotes>();
        return *m_notes;
    }

    const KnownSize* m_size = nullptr;
    std::unique_ptr<SectionNotes> m_notes;
};

// A round duct's diaphragm's bore, mm: its diameter times √n.
inline Figure boreOf(const Diaphragm& diaphragm, const Section& section) {
    const std::optional<SectionSize> size = section.size();
    if (!diaphragm.share || !size || !size->round)
        return Figure();
    return size->a * 1000 * std::sqrt(*diaphragm.share);
}

// The lists the sections' rows (those that do not follow one another) and
// children are views of, and the diaphragms they have.
struct SectionLists {
    IndexLists rows;
    IndexLists children;
    std::vector<Diaphragm> diaphragms;

    const Diaphragm& diaphragmOf(const Section& section) const {
        static const Diaphragm nothing;
        return section.diaphragm == none ? nothing : diaphragms[section.diaphragm];
    }
};

// What became of one row of the file, told once its section is worked out.
struct WorkedRow {
    std::size_t index = none;                  // into the input's rows
    const duct::RowFigures* figures = nullptr; // nothing when the row failed
    std::string_view error;
    const std::vector<std::string>* warnings = nullptr;
    // For its row in --rows only: that its section failed, which the section
    // itself says everywhere else.
    std::string_view sectionFailed;
    std::optional<double> total; // the section's loss down to this row
    int part = 0;                // which of the threads working the rows out tells it: 0 or 1
    // The size it was worked out in where the row gives none of its own or
    // "auto"; empty where it is the row's own.
    std::string_view takenSize;
};

// Told of every row as the sections are worked out (in the sections' order,
// not the file's): what keeps or writes the rows' figures.
class RowListener {
public:
    virtual ~RowListener() = default;
    // Once the file is read, before the first row.
    virtual void start(const NetworkInput& input) = 0;
    virtual void row(const WorkedRow& row) = 0;
    // Whether rows may be told from two threads at once, each with its part:
    // else they are told from one, all as part 0.
    virtual bool toldFromTwoThreads() const { return false; }
};

} // namespace velor::network
