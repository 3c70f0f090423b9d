#pragma once

#include "route/duct_size.h"
#include "route/route_row.h"

#include "network/figure.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <optional>
#include <string>
#include <vector>

// A branched system as sections (участки): each knows its rows, its parent
// toward the fan and its children, and gathers its figures as they are worked
// out, from the flows at the ends to the balancing at the branch points.

namespace velor::network {

struct NetworkInput;

inline constexpr std::size_t none = static_cast<std::size_t>(-1);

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

inline SectionSize sectionSizeOf(const route::DuctSize& size) {
    return {size.round, size.a, size.area()};
}

// What few sections have: warnings, errors.
struct SectionNotes {
    std::vector<std::string> warnings;    // its own
    std::vector<std::string> rowWarnings; // its rows', each after its line
    std::string error;     // its own figures could not all be worked out
    std::string pathError; // its path from the fan could not: its own figures stand
};

// Millions of sections are held at once: their texts are views of the input's
// rows, their rows and children views of lists the network holds, and what
// few have is kept apart.
struct Section {
    std::string_view name;
    std::string_view lengthText;
    std::string sizeText; // mm, as given or as chosen
    long firstLine = 0;
    std::span<const std::uint32_t> rows;     // into the input's rows, in their order
    std::span<const std::uint32_t> children; // in the order they first appear
    std::size_t ductRow = none;
    std::size_t parent = none;
    bool teePassage = false; // a tee-pass row among its rows
    bool teeBranch = false;  // a tee-branch row
    bool main = false;

    Figure givenFlow; // m³/h
    Figure flow;
    std::optional<SectionSize> size;
    route::Air air;

    Figure velocity;
    Figure dynamicPressure;
    Figure frictionFactor;
    Figure friction;     // R, Pa/m
    Figure frictionLoss; // R·l
    Figure loss;         // R·l + Z
    Figure pathLoss;     // from the fan's section to this one's end
    Figure residual;     // %
    Figure diaphragmZeta;
    Figure diaphragmShare;
    Figure diaphragmDiameter; // mm

    // Z: what of its loss is not its duct's friction, known with its loss.
    Figure localLoss() const { return loss ? Figure(*loss - frictionLoss.value_or(0)) : Figure(); }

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
    void failPath(std::string why) { kept().pathError = std::move(why); }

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
    std::unique_ptr<SectionNotes> m_notes;
};

// The lists sections' rows and children are views of.
struct SectionLists {
    std::vector<std::uint32_t> rows;
    std::vector<std::uint32_t> children;
};

// What became of one row of the file, told once its section is worked out.
struct WorkedRow {
    std::size_t index = none;                      // into the input's rows
    const route::RowFigures* figures = nullptr;    // nothing when the row failed
    std::string_view error;
    const std::vector<std::string>* warnings = nullptr;
    // For its row in --rows only: that its section failed, which the section
    // itself says everywhere else.
    std::string_view sectionFailed;
    std::optional<double> total; // the section's loss down to this row
    int part = 0; // which of the threads working the rows out tells it: 0 or 1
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
