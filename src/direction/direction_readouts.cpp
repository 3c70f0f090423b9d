/*
 * Turns the text inputs of the bend, sharp-elbow and Z-elbow calculators into Readouts: each
 * checks its texts, parses the numbers, takes the section correction C and any ratio derived from
 * the sides, and then calls the matching coefficient look-up. Derived ratios go back to the caller
 * through a ShowText callback before the look-up, so the page's list shows them. C enters in one
 * of two ways: typed into its box, or formed from the sides by correctionOfSides.
 */
#include "direction/direction_readouts.h"

#include "direction/aspect_ratio_correction.h"
#include "direction/bend.h"
#include "direction/sharp_elbow.h"
#include "direction/z_elbow.h"
#include "lookup/number_text.h"

namespace velor {
namespace {

// C of an elbow's section: 1 when round, else its C box's number once that text
// passes the text test.
std::optional<double> elbowCorrection(bool rectangular, std::string_view correction) {
    // A round section takes no correction, so its C box is never read.
    if (!rectangular)
        return 1.0;
    if (!passesTextTest(correction))
        return std::nullopt;
    return parseNumber(correction);
}

} // namespace

std::optional<std::string> correctionOfSides(std::string_view sideA, std::string_view sideB) {
    if (!isSideGiven(sideA) || !isSideGiven(sideB))
        return std::nullopt;
    const double a = parseNumber(sideA);
    const double b = parseNumber(sideB);
    // C goes back as display text; the caller writes it into the C box, and the readouts later
    // parse it from there.
    return displayText(aspectRatioCorrection(a, b));
}

Readout bendReadout(const BendTexts& texts, const ShowText& showRatio) {
    // Only emptiness is checked here; the texts get no other test before parseNumber.
    if (texts.angle.empty() || texts.radiusRatio.empty())
        return Readout::stopped();
    const double angle = parseNumber(texts.angle);
    double radiusRatio = parseNumber(texts.radiusRatio);
    double correction = 1;
    if (texts.rectangular) {
        // The sides are used only when both pass the text test; the radius is then parsed with no
        // test of its own.
        if (passesTextTest(texts.sideA) && passesTextTest(texts.sideB)) {
            const double a = parseNumber(texts.sideA);
            const double b = parseNumber(texts.sideB);
            correction = aspectRatioCorrection(a, b);
            const double radius = parseNumber(texts.radius);
            // The typed R/Dэкв is replaced by the one formed from R and the sides.
            radiusRatio = bendRadiusRatio(a, b, radius);
            // The list gets the ratio rounded to three places, while the look-up below takes it
            // unrounded.
            showRatio(displayText(shownRadiusRatio(radiusRatio)));
        } else if (passesTextTest(texts.correction)) {
            correction = parseNumber(texts.correction);
        } else {
            return Readout::stopped();
        }
    }
    return Readout::of(displayText(bendCoefficient(angle, radiusRatio, correction)));
}

Readout sharpElbowReadout(const ElbowTexts& texts) {
    // Unlike the other calculators, a failed angle returns an empty readout, which clears the
    // shown result instead of stopping.
    if (!passesElbowAngleTest(texts.angle))
        return Readout::empty();
    const std::optional<double> correction = elbowCorrection(texts.rectangular, texts.correction);
    if (!correction)
        return Readout::stopped();
    const double angle = parseNumber(texts.angle);
    return Readout::of(displayText(sharpElbowCoefficient(angle, *correction)));
}

std::string zElbowRatioText(std::string_view length, std::string_view sideB) {
    const double l = parseNumber(length);
    const double b = parseNumber(sideB);
    return displayText(zElbowLengthRatio(l, b));
}

Readout zElbowReadout(const ZElbowTexts& texts, const ShowText& showRatio) {
    // The typed l/b is tested first, even for a rectangular section that then derives its own
    // ratio.
    if (texts.lengthRatio.empty())
        return Readout::asking(zElbowRatioMissing);
    const std::optional<double> correction = elbowCorrection(texts.rectangular, texts.correction);
    if (!correction)
        return Readout::stopped();
    double lengthRatio = 0;
    if (texts.rectangular) {
        // A rectangular section re-derives l/b from l and b even when a ratio is typed, and the
        // look-up parses the same text that was shown, so the two agree.
        const std::string derived = zElbowRatioText(texts.length, texts.sideB);
        showRatio(derived);
        lengthRatio = parseNumber(derived);
    } else {
        lengthRatio = parseNumber(texts.lengthRatio);
    }
    return Readout::of(displayText(zElbowCoefficient(lengthRatio, *correction)));
}

} // namespace velor
