#pragma once

#include "network/network_run.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// The pressure diagram of the main direction: a point at the fan (0 m, 0 Pa),
// one at the end of each row of its sections (a fitting or a piece of
// equipment a step up where it stands, a duct a slope along its length) and
// one at each section's end, named by its number. A section whose loss is not
// known ends them. The workbook's sheet "Магистраль" and the window's diagram
// both draw these.

namespace velor::network {

struct PressurePoint {
    std::string_view name; // a section's end, the fan; empty for a point within a section
    double distance = 0;   // m from the fan
    double loss = 0;       // Pa lost by there
};

// rowTotal: a row's loss down to its end within its section, as shown;
// nothing where it has none.
using RowTotal = std::function<std::optional<double>(std::size_t row)>;

std::vector<PressurePoint> mainDirectionPoints(const WorkedNetwork& network,
                                               const RowTotal& rowTotal);

} // namespace velor::network
