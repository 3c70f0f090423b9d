#pragma once

#include "duct/duct_size.h"
#include "duct/row.h"
#include "duct/row_error.h"

#include "network/figure.h"
#include "network/stored_text.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A branched system as sections (участки): each knows its rows, its parent
// toward the fan and its children, and gathers its figures as they are worked
// out, from the flows at the ends to the balancing at the branch points.

namespace velor::network {

struct NetworkInput;

// No section, row or diaphragm: indices of millions are kept in 32 bits.
inline constexpr std::uint32_t none = static_cast<std::uint32_t>(-1);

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
    Figure share;    // n = F0/F
    Figure diameter; // mm
};

// A section's rows, as indices into the input's rows in their order: most
// sections' rows follow one another in the file, and are told by the first and
// their count; the others' by a list the network holds.
class RowIndices {
public:
    RowIndices() = default;
    RowIndices(std::uint32_t first, std::uint32_t count) : m_first(first), m_count(count) {}
    explicit RowIndices(std::span<const std::uint32_t> listed)
        : m_listed(listed.data()), m_count(static_cast<std::uint32_t>(listed.size())) {}

    std::size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    std::uint32_t operator[](std::size_t at) const {
        return m_listed ? m_listed[at] : m_first + static_cast<std::uint32_t>(at);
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
    Iterator end() const { return {*this, m_count}; }

private:
    const std::uint32_t* m_listed = nullptr; // nothing when they follow one another
    std::uint32_t m_first = 0;
    std::uint32_t m_count = 0;
};

// Millions of sections are held at once: their texts are views of the input's
// rows (or of the network's sizes), their rows and children views of lists the
// network holds, and what few have is kept apart. What is read from the duct's
// row when asked (its length, its air) is not kept.
struct Section {
    StoredText name;
    StoredText sizeText; // mm, as given or as chosen
    RowIndices rows;
    std::span<const std::uint32_t> children; // in the order they first appear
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

private:
    bool m_sized : 1 = false; // its size below is known
    bool m_round : 1 = true;

public:
    Figure flow; // m³/h
    Figure velocity;
    Figure dynamicPressure;
    Figure frictionFactor;
    Figure friction;     // R, Pa/m
    Figure frictionLoss; // R·l
    Figure loss;         // R·l + Z
    Figure pathLoss;     // from the fan's section to this one's end
    Figure residual;     // %

    // Z: what of its loss is not its duct's friction, known with its loss.
    Figure localLoss() const { return loss ? Figure(*loss - frictionLoss.value_or(0)) : Figure(); }

    std::optional<SectionSize> size() const {
        if (!m_sized)
            return std::nullopt;
        return SectionSize{m_round, m_sizeA, m_area};
    }
    void setSize(const SectionSize& size) {
        m_sized = true;
        m_round = size.round;
        m_sizeA = size.a;
        m_area = size.area;
    }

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

    double m_sizeA = 0; // m: the diameter, or side a
    double m_area = 0;  // m²
    std::unique_ptr<SectionNotes> m_notes;
};

// The lists the sections' rows (those that do not follow one another) and
// children are views of, and the diaphragms they have.
struct SectionLists {
    std::vector<std::uint32_t> rows;
    std::vector<std::uint32_t> children;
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
