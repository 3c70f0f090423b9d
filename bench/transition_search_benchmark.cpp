#include "contraction/contraction_readouts.h"
#include "expansion/expansion_readouts.h"
#include "geometry/section_reading.h"
#include "geometry/transition_search.h"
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
    std::string angle;
    const auto ratio = velor::confusorInputs(*sections, {typed[8], false},
                                             [&angle](const std::string& shown) { angle = shown; });
    return *velor::confusorReadout(angle, *ratio).shown;
}

// "Диффузор": the angle and F1/F2 written, then the round diffuser run on them.
std::string diffuserSearch(const std::vector<std::string>& typed) {
    const auto sections = velor::readTransition(sectionAt(typed, 0), sectionAt(typed, 4),
                                                velor::SectionUse::AreaAndSize);
    std::string angle;
    const auto ratio = velor::diffuserInputs(*sections, {typed[8], false},
                                             [&angle](const std::string& shown) { angle = shown; });
    return *velor::diffuserReadout(velor::DiffuserSection::Round, angle, *ratio).shown;
}

// "Внезапное сужение": F2/F1 written, then the sudden contraction run on it.
std::string suddenContractionSearch(const std::vector<std::string>& typed) {
    const auto areas = velor::readPlainAreas(sectionAt(typed, 0), sectionAt(typed, 4));
    const std::string ratio =
        velor::suddenRatioText(velor::suddenRatioOf(velor::SuddenChange::Contraction, *areas));
    return *velor::suddenContractionReadout(ratio).shown;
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
