#include "contraction/confusor.h"
#include "contraction/sudden_contraction.h"
#include "expansion/diffuser.h"
#include "geometry/section_reading.h"
#include "geometry/transition_angle.h"
#include "geometry/transition_ratio.h"
#include "lookup/number_text.h"
#include "typed_calculation.h"

namespace {

// The transition searches as their buttons run them, with the length given:
// the sections' texts in, the texts written into the calculator's inputs and
// its read-out out. A section is four texts: "round" or "rectangular", then the
// diameter, h and b.
velor::SectionTexts sectionAt(const std::vector<std::string>& typed, std::size_t first) {
    return {typed[first] == "round", typed[first + 1], typed[first + 2], typed[first + 3]};
}

// "Конфузор": the angle and n written, then the confusor run on those texts.
std::string confusorSearch(const std::vector<std::string>& typed) {
    const auto sections = velor::readTransition(sectionAt(typed, 0), sectionAt(typed, 4),
                                                velor::SectionUse::WithEquivalentDiameter);
    const double length = velor::parseNumber(typed[8]);
    const std::string angle = velor::displayText(
        velor::angleFromLength(sections->first.size, sections->second.size, length));
    const std::string ratio = velor::displayText(velor::relativeLength(
        length, sections->first.equivalentDiameter, sections->second.equivalentDiameter));
    return velor::displayText(
        velor::confusorCoefficient(velor::parseNumber(angle), velor::parseNumber(ratio)));
}

// "Диффузор": the angle and F1/F2 written, then the round diffuser run on them.
std::string diffuserSearch(const std::vector<std::string>& typed) {
    const auto sections = velor::readTransition(sectionAt(typed, 0), sectionAt(typed, 4),
                                                velor::SectionUse::AreaAndSize);
    const std::string angle = velor::displayText(velor::angleFromLength(
        sections->first.size, sections->second.size, velor::parseNumber(typed[8])));
    const std::string ratio =
        velor::displayText(velor::roundedRatio(sections->first.area, sections->second.area));
    return velor::displayText(velor::diffuserCoefficient(
        velor::DiffuserSection::Round, velor::parseNumber(angle), velor::parseNumber(ratio)));
}

// "Внезапное сужение": F2/F1 written, then the sudden contraction run on it.
std::string suddenContractionSearch(const std::vector<std::string>& typed) {
    const auto areas = velor::readPlainAreas(sectionAt(typed, 0), sectionAt(typed, 4));
    const std::string ratio = velor::displayText(velor::roundedRatio(areas->second, areas->first));
    return velor::displayText(velor::suddenContractionCoefficient(velor::parseNumber(ratio)));
}

const int registeredConfusor = registerCalculation(
    "confusorSearch", confusorSearch,
    {
        {"twoRoundSections", {"round", "0,2", "", "", "round", "0,1", "", "", "0,5"}},
        {"rectangularIntoRound", {"rectangular", "", "0,4", "0,2", "round", "0,2", "", "", "1"}},
    });
const int registeredDiffuser = registerCalculation(
    "diffuserSearch", diffuserSearch,
    {
        {"twoRoundSections", {"round", "0,2", "", "", "round", "0,4", "", "", "0,5"}},
        {"twoRectangularSections",
         {"rectangular", "", "0,2", "0,3", "rectangular", "", "0,4", "0,5", "1"}},
    });
const int registeredSuddenContraction = registerCalculation(
    "suddenContractionSearch", suddenContractionSearch,
    {
        {"rectangularIntoRound", {"rectangular", "", "0,4", "0,2", "round", "0,2", "", ""}},
    });

} // namespace
