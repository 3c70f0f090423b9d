#pragma once

#include "duct/row.h"
#include "network/network_input.h"
#include "network/network_model.h"
#include "network/row_readings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// A window computes its network again at every keystroke, and one edit
// changes few sections' rows: what each section's rows gave is kept, with
// all they were worked out from, and a section given the same again gives
// the same figures without being worked out.

namespace velor::network {

// A row of a section as it was worked out, kept until the section's end
// tells whether the section stands.
struct RowWork {
    std::size_t index = none;
    long line = 0;
    std::optional<duct::RowFigures> figures;
    std::string error;
    std::vector<std::string> warnings;
    std::optional<double> total;
    bool follows = false; // its error follows from another section's, told there
    // The size it was worked out in where it is not the row's own text: an
    // auto size chosen, the section of the air above it.
    std::string takenSize;
};

// A section's notes as an entry keeps them: most sections have none, and
// nothing is held for them.
class KeptNotes {
public:
    const SectionNotes& get() const;
    void set(const SectionNotes& notes);
    bool operator==(const SectionNotes& notes) const;

private:
    std::unique_ptr<SectionNotes> m_notes;
};

class KeptSectionRows {
public:
    // What of a section its rows may read, besides its rows' texts.
    struct Figures {
        double a = -1;
        double area = -1;
        double flow = -1;
        double velocity = -1;
        double dynamicPressure = -1;
        std::uint64_t rowCount = 0;
        std::uint64_t children = 0;
        bool round = false;
        bool teePassage = false;
        bool teeBranch = false;
        bool errorToldElsewhere = false;
        bool operator==(const Figures&) const = default;
    };

    // A row as the section had it: its text told by its reading's stamp.
    struct KeptRow {
        std::uint64_t stamp = 0;
        long line = 0;
        bool operator==(const KeptRow&) const = default;
    };

    struct Kept {
        // All its rows may read: its rows (their lines and texts), its
        // figures and notes before them, its parent.
        std::vector<KeptRow> rowsGiven;
        std::string sizeText;
        std::string parent;
        Figures figures;
        KeptNotes notesBefore;
        bool ownUnchanged = false; // this computation's are those above
        // For a section with a tee, its parent's and its siblings' as well.
        bool unchanged = false;
        // What follows was worked out from what is above: not while a
        // computation that changed the above has not yet stored its own
        // (it may have stopped on a failure before it did).
        bool resultsKept = false;
        std::vector<RowWork> rows;
        // None of its rows warns, fails or goes without its loss: told to no
        // listener, they say nothing.
        bool rowsQuiet = false;
        // What working its rows out changed of the section.
        Figure frictionFactor;
        Figure friction;
        Figure frictionLoss;
        Figure loss;
        bool errorToldElsewhere = false;
        KeptNotes notes;
        std::uint64_t computation = 0; // the last that had the section
    };

    // At the start of working the rows out, the sections' figures before
    // them known: each section's kept entry, by index, told whether its
    // inputs are unchanged. The entries stay where they are until finish().
    // The rows' texts are told apart by the readings' stamps: readings are
    // those of the input's rows, kept as long as this is.
    std::vector<Kept*> start(const std::vector<Section>& sections, const NetworkInput& input,
                             const RowReadings& readings);
    // The entries of sections no longer in the network dropped.
    void finish();

private:
    // Found by a view of the name, without a string made for it.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>()(name);
        }
    };
    using Entries = std::unordered_map<std::string, Kept, NameHash, std::equal_to<>>;
    Entries m_byName;
    // The last computation's sections' entries in their order: most come
    // again where they were, found without their names hashed.
    std::vector<Entries::value_type*> m_order;
    std::uint64_t m_computation = 0;
    std::size_t m_inUse = 0; // entries this computation's sections have
};

} // namespace velor::network
