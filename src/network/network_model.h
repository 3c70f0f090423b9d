#pragma once

#include "route/duct_size.h"
#include "route/route_row.h"

#include <cstddef>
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
inline std::string quoted(const std::string& name) {
    return "«" + name + "»";
}

struct Section {
    std::string name;
    std::string parentName; // as the file gives it; empty at the fan
    long firstLine = 0;
    std::vector<std::size_t> rows; // into the input's rows, in their order
    std::size_t ductRow = none;
    bool teePassage = false; // a tee-pass row among its rows
    bool teeBranch = false;  // a tee-branch row

    std::size_t parent = none;
    std::vector<std::size_t> children; // in the order they first appear

    std::optional<double> givenFlow; // m³/h
    std::optional<double> flow;
    std::string sizeText; // mm, as given or as chosen
    std::optional<route::DuctSize> size;
    std::string lengthText;
    route::Air air;

    std::optional<double> velocity;
    std::optional<double> dynamicPressure;
    std::optional<double> frictionFactor;
    std::optional<double> friction;     // R, Pa/m
    std::optional<double> frictionLoss; // R·l
    std::optional<double> localLoss;    // Z
    std::optional<double> loss;         // R·l + Z
    std::optional<double> pathLoss;     // from the fan's section to this one's end
    bool main = false;
    std::optional<double> residual; // %
    std::optional<double> diaphragmZeta;
    std::optional<double> diaphragmShare;
    std::optional<double> diaphragmDiameter; // mm

    std::vector<std::string> warnings;    // its own
    std::vector<std::string> rowWarnings; // its rows', each after its line
    std::string error;     // the section's own figures could not all be worked out
    std::string pathError; // its path from the fan could not: its own figures stand

    bool failed() const { return !error.empty(); }
    void fail(std::string why) {
        if (error.empty())
            error = std::move(why);
    }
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
};

// Told of every row as the sections are worked out (in the sections' order,
// not the file's): what keeps or writes the rows' figures.
class RowListener {
public:
    virtual ~RowListener() = default;
    // Once the file is read, before the first row.
    virtual void start(const NetworkInput& input) = 0;
    virtual void row(const WorkedRow& row) = 0;
};

} // namespace velor::network
