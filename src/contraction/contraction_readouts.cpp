/*
 * Turns the page's input texts into readouts. Each readout either asks with a fixed message, when
 * an input is missing or unreadable, or carries the display text of a coefficient from the
 * confusor, inlet-confusor or sudden-contraction formula.
 */
#include "contraction/contraction_readouts.h"

#include "contraction/confusor.h"
#include "contraction/sudden_contraction.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"

namespace velor {

Readout inletConfusorReadout(InletMounting mounting, std::string_view angle,
                             std::string_view relativeLength) {
    double angleValue = 0;
    double ratioValue = 0;
    // Both parses share one catch, so a bad angle and a bad length give the same message. The
    // coefficient call stays outside it, so its failures propagate.
    try {
        angleValue = parseNumber(angle);
        ratioValue = parseNumber(relativeLength);
    } catch (const Failure&) {
        return Readout::asking(inletConfusorUnreadable);
    }
    return Readout::of(displayText(inletConfusorCoefficient(mounting, angleValue, ratioValue)));
}

Readout confusorReadout(std::string_view angle, std::string_view relativeLength) {
    // Emptiness is checked before any parsing. A non-empty text that is no number still throws
    // from parseNumber, and the angle is parsed first.
    if (angle.empty() || relativeLength.empty())
        return Readout::asking(confusorInputsMissing);
    const double angleValue = parseNumber(angle);
    const double ratioValue = parseNumber(relativeLength);
    return Readout::of(displayText(confusorCoefficient(angleValue, ratioValue)));
}

Readout suddenContractionReadout(std::string_view areaRatio) {
    if (areaRatio.empty())
        return Readout::asking(suddenContractionRatioMissing);
    return Readout::of(displayText(suddenContractionCoefficient(parseNumber(areaRatio))));
}

} // namespace velor
