/*
 * Builds the main direction's pressure diagram. It walks the sections in `mainDirection` order,
 * adding a point at each row that reports a total and one at each section's end, with distances
 * accumulated from the fan.
 */
#include "network/main_direction_points.h"

#include "duct/columns.h"
#include "duct/element.h"
#include "network/section_ducts.h"
#include "text/with_comma.h"

namespace velor::network {

std::vector<PressurePoint> mainDirectionPoints(const WorkedNetwork& network,
                                               const RowTotal& rowTotal) {
    std::vector<PressurePoint> points{{"вентилятор", 0, 0}};
    const std::size_t lengthColumn = duct::inputColumnAt("length");
    double start = 0;
    for (const std::size_t index : network.mainDirection) {
        const Section& section = network.sections[index];
        // The first section without a known loss or path loss stops the walk, and no later section
        // gets points.
        if (!section.pathLoss || !section.loss)
            break;
        // The loss at the section's start, which each row's own total is added to. For example, a
        // path loss of 120 and a loss of 40 give 80 Pa.
        const double before = *section.pathLoss - *section.loss;
        double along = 0;
        for (const std::uint32_t row : section.rows) {
            if (network.input.element(row) == duct::Element::Duct)
                along += text::numberOf(network.input.text(row, lengthColumn)).value_or(0);
            if (const std::optional<double> total = rowTotal(row))
                points.push_back({{}, start + along, before + *total});
        }
        // The section's duct length where it is known, else the lengths summed from its duct rows
        // (0 for an unreadable length).
        start += ductLengthOf(section, network.input).value_or(along);
        points.push_back({section.name, start, *section.pathLoss});
    }
    return points;
}

} // namespace velor::network
