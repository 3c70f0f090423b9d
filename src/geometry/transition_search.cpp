/*
 * Turns a transition's sections and its typed length-or-angle text into the texts a calculator's
 * inputs take. The confusor and diffuser steps parse the given text, pass the angle to the
 * callback, and only then compute their ratio, so a ratio that fails leaves the angle already
 * shown. The sudden changes set their two areas as narrow over wide and round that quotient.
 */
#include "geometry/transition_search.h"

#include "geometry/transition_angle.h"
#include "geometry/transition_ratio.h"
#include "lookup/number_text.h"

namespace velor {
namespace {

// The angle as the calculator will read it, and the length.
struct AngleAndLength {
    std::string angle;
    double length = 0;
};

// Parses the text once: a given angle keeps its typed text and yields the length, while a given
// length yields the angle in the display format.
AngleAndLength angleAndLength(const TransitionSections& sections, GivenText given) {
    const double value = parseNumber(given.text);
    const double firstSize = sections.first.size;
    const double secondSize = sections.second.size;
    if (given.isAngle)
        return {std::string(given.text), lengthFromAngle(firstSize, secondSize, value)};
    return {displayText(angleFromLength(firstSize, secondSize, value)), value};
}

} // namespace

bool contractionLooksSwapped(const TransitionSections& sections) {
    // Swapped only when the second section is strictly larger, so equal areas pass without the
    // question.
    return sections.second.area > sections.first.area;
}

bool expansionLooksSwapped(const TransitionSections& sections) {
    return sections.first.area > sections.second.area;
}

std::optional<std::string> confusorInputs(const TransitionSections& sections, GivenText given,
                                          const ShowText& showAngle) {
    if (given.text.empty())
        return std::nullopt;
    const AngleAndLength found = angleAndLength(sections, given);
    showAngle(found.angle);
    return displayText(relativeLength(found.length, sections.first.equivalentDiameter,
                                      sections.second.equivalentDiameter));
}

std::optional<std::string> diffuserInputs(const TransitionSections& sections, GivenText given,
                                          const ShowText& showAngle) {
    if (given.text.empty())
        return std::nullopt;
    // The diffuser's tables take the angle itself: a given angle is only checked
    // to be a number, and no length is worked out.
    const double value = parseNumber(given.text);
    showAngle(given.isAngle
                  ? std::string(given.text)
                  : displayText(angleFromLength(sections.first.size, sections.second.size, value)));
    return displayText(roundedRatio(sections.first.area, sections.second.area));
}

SuddenRatio suddenRatioOf(SuddenChange change, const PlainAreas& areas) {
    // A contraction takes the second area as the narrow one: F1 = 4 and F2 = 1 give 1/4, shown as
    // "0,25".
    if (change == SuddenChange::Contraction)
        return {areas.second, areas.first};
    return {areas.first, areas.second};
}

std::string suddenRatioText(const SuddenRatio& ratio) {
    return displayText(roundedRatio(ratio.narrow, ratio.wide));
}

} // namespace velor
