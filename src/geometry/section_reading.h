#pragma once

#include "geometry/section_measures.h"

#include <optional>
#include <string>

// A transition section as its controls describe it, turned into numbers in the
// order the searches test and convert its texts: whatever a search had written
// before a failure stays written, so the order decides what the user sees.

namespace velor {

struct SectionTexts {
    bool round = true;    // the section's round check box is checked
    std::string diameter; // texts as they stand in the controls (UTF-8)
    std::string h;
    std::string b;
};

// For the gradual-transition searches. A round section's diameter, or a
// rectangular section's h and then b, must pass the text test, else there is
// nothing (the search ends silently); only then are the texts converted, h before
// b. Throws ConversionError or FloatError as the conversion and measures do.
std::optional<SectionMeasures> readTransitionSection(const SectionTexts& texts, SectionPlace place,
                                                     SectionUse use);

// For the sudden-change searches: the plain area. Only an empty diameter of a
// round section gives nothing; a rectangular section's sides are not tested, b
// is converted before h, and an empty side fails in the conversion.
std::optional<double> readPlainArea(const SectionTexts& texts);

// Both ends of a gradual transition, the first read completely before the
// second; nothing when either ends the search.
struct TransitionSections {
    SectionMeasures first;
    SectionMeasures second;
};
std::optional<TransitionSections> readTransition(const SectionTexts& first,
                                                 const SectionTexts& second, SectionUse use);

// Both plain areas of a sudden change, the first read before the second.
struct PlainAreas {
    double first = 0;
    double second = 0;
};
std::optional<PlainAreas> readPlainAreas(const SectionTexts& first, const SectionTexts& second);

} // namespace velor
