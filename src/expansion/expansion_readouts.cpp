/*
 * Turns the texts of the expansion page's inputs into read-outs. An empty input empties the
 * diffuser's read-out but makes the sudden expansion's read-out ask for the ratio. Otherwise the
 * texts are parsed and the coefficient is formatted for display.
 */
#include "expansion/expansion_readouts.h"

#include "expansion/sudden_expansion.h"
#include "lookup/number_text.h"

namespace velor {

Readout diffuserReadout(DiffuserSection section, std::string_view angle,
                        std::string_view areaRatio) {
    if (angle.empty() || areaRatio.empty())
        return Readout::empty();
    const double angleValue = parseNumber(angle);
    const double ratioValue = parseNumber(areaRatio);
    return Readout::of(displayText(diffuserCoefficient(section, angleValue, ratioValue)));
}

Readout suddenExpansionReadout(std::string_view areaRatio) {
    if (areaRatio.empty())
        return Readout::asking(suddenExpansionRatioMissing);
    return Readout::of(displayText(suddenExpansionCoefficient(parseNumber(areaRatio))));
}

} // namespace velor
