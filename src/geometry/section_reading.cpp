/*
 * Turns the texts of a transition's two sections into numbers for the searches. Gradual searches
 * use readTransitionSection, which tests the texts before converting them and yields nothing when
 * a test fails. Sudden searches use readPlainArea, which gives unrounded areas. The pair readers
 * stop at the first section that yields nothing, so the second section is then never read.
 */
#include "geometry/section_reading.h"

#include "lookup/number_text.h"

namespace velor {

std::optional<SectionMeasures> readTransitionSection(const SectionTexts& texts, SectionPlace place,
                                                     SectionUse use) {
    if (texts.round) {
        if (!passesTextTest(texts.diameter))
            return std::nullopt;
        // The place matters only for round sections, where it picks how the area is rounded.
        return roundSection(parseNumber(texts.diameter), place);
    }
    if (!passesTextTest(texts.h) || !passesTextTest(texts.b))
        return std::nullopt;
    const double h = parseNumber(texts.h);
    const double b = parseNumber(texts.b);
    return rectangularSection(h, b, use);
}

std::optional<double> readPlainArea(const SectionTexts& texts) {
    if (texts.round) {
        // Only emptiness is checked here; any other unreadable diameter is left to parseNumber.
        if (texts.diameter.empty())
            return std::nullopt;
        return plainRoundArea(parseNumber(texts.diameter));
    }
    const double b = parseNumber(texts.b);
    const double h = parseNumber(texts.h);
    return plainRectangularArea(b, h);
}

std::optional<TransitionSections> readTransition(const SectionTexts& first,
                                                 const SectionTexts& second, SectionUse use) {
    const std::optional<SectionMeasures> firstMeasures =
        readTransitionSection(first, SectionPlace::First, use);
    if (!firstMeasures)
        return std::nullopt;
    const std::optional<SectionMeasures> secondMeasures =
        readTransitionSection(second, SectionPlace::Second, use);
    if (!secondMeasures)
        return std::nullopt;
    return TransitionSections{*firstMeasures, *secondMeasures};
}

std::optional<PlainAreas> readPlainAreas(const SectionTexts& first, const SectionTexts& second) {
    const std::optional<double> firstArea = readPlainArea(first);
    if (!firstArea)
        return std::nullopt;
    const std::optional<double> secondArea = readPlainArea(second);
    if (!secondArea)
        return std::nullopt;
    return PlainAreas{*firstArea, *secondArea};
}

} // namespace velor
