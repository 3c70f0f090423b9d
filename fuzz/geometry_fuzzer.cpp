// The transition geometry: section measures, angle and length, the sections
// read from their controls' texts, and the searches built on them.

#include "fuzz_inputs.h"

#include "geometry/section_measures.h"
#include "geometry/section_reading.h"
#include "geometry/transition_angle.h"
#include "geometry/transition_ratio.h"
#include "geometry/transition_search.h"

namespace {

using velor::fuzz::Calculation;
using velor::fuzz::expectShownAndReadBack;
using velor::fuzz::FuzzInputs;

// All three measures of a section go through the read-out check, so a fault in the size or the
// equivalent diameter is found too, not only a fault in the area.
void expectMeasures(const velor::SectionMeasures& measures) {
    expectShownAndReadBack(measures.area);
    expectShownAndReadBack(measures.size);
    expectShownAndReadBack(measures.equivalentDiameter);
}

// One flag is drawn: true gives First, false gives Second.
velor::SectionPlace place(FuzzInputs& in) {
    return in.either(velor::SectionPlace::First, velor::SectionPlace::Second);
}

velor::SectionUse sectionUse(FuzzInputs& in) {
    return in.either(velor::SectionUse::WithEquivalentDiameter, velor::SectionUse::AreaAndSize);
}

// All four fields are drawn in this order whatever round says, so the bytes after a section feed
// the next draws the same way for either shape. Each text has up to 32 characters and may be no
// number at all.
velor::SectionTexts sectionTexts(FuzzInputs& in) {
    velor::SectionTexts texts;
    texts.round = in.flag();
    texts.diameter = in.text();
    texts.h = in.text();
    texts.b = in.text();
    return texts;
}

// runOneOf picks one entry by the first byte. The order of the draws inside each entry fixes which
// bytes feed which argument, so reordering them changes what a stored input reproduces. A
// ConversionError or FloatError thrown by a draw or a core call ends the run as an expected
// failure.
constexpr Calculation calculations[] = {
    {"round section",
     [](FuzzInputs& in) {
         const auto at = place(in);
         // in.number() may parse a typed text and throw ConversionError or FloatError; either
         // counts as an answer, not a finding.
         expectMeasures(velor::roundSection(in.number(), at));
     }},
    {"rectangular section",
     [](FuzzInputs& in) {
         const auto use = sectionUse(in);
         // Drawn h first, then b, each a parsed text, a number in [-1000, 1000] or any finite
         // double.
         const auto [h, b] = in.numbers<2>();
         expectMeasures(velor::rectangularSection(h, b, use));
     }},
    {"plain round area",
     [](FuzzInputs& in) { expectShownAndReadBack(velor::plainRoundArea(in.number())); }},
    {"plain rectangular area",
     [](FuzzInputs& in) {
         // Here b is drawn before h, the reverse of the rectangular section above.
         const auto [b, h] = in.numbers<2>();
         expectShownAndReadBack(velor::plainRectangularArea(b, h));
     }},
    {"angle from length",
     [](FuzzInputs& in) {
         // Any of the three may be zero, negative or huge: the call must either throw one of the
         // core's failures or return a finite number whose read-out reads back.
         const auto [first, second, length] = in.numbers<3>();
         expectShownAndReadBack(velor::angleFromLength(first, second, length));
     }},
    {"length from angle",
     [](FuzzInputs& in) {
         const auto [first, second, angle] = in.numbers<3>();
         expectShownAndReadBack(velor::lengthFromAngle(first, second, angle));
     }},
    {"transition section from texts",
     [](FuzzInputs& in) {
         const auto at = place(in);
         const auto use = sectionUse(in);
         // An empty result means the texts gave no section, so there is nothing to check.
         if (const auto measures = velor::readTransitionSection(sectionTexts(in), at, use))
             expectMeasures(*measures);
     }},
    {"plain area from texts",
     [](FuzzInputs& in) {
         if (const auto area = velor::readPlainArea(sectionTexts(in)))
             expectShownAndReadBack(*area);
     }},
    {"area ratio",
     [](FuzzInputs& in) {
         const auto [numerator, denominator] = in.numbers<2>();
         // The denominator may be zero: a non-finite ratio is a finding, so the core has to fail
         // with its own error or return a finite number.
         expectShownAndReadBack(velor::roundedRatio(numerator, denominator));
     }},
    {"relative length",
     [](FuzzInputs& in) {
         const auto [length, first, second] = in.numbers<3>();
         expectShownAndReadBack(velor::relativeLength(length, first, second));
     }},
    // The searches through the same steps as the window and velor-calc: both
    // sections from their texts, then the calculator's inputs.
    {"gradual search from texts",
     [](FuzzInputs& in) {
         // Both sections are drawn before the two flags and the typed text, which fixes the byte
         // order for this entry.
         const velor::SectionTexts first = sectionTexts(in);
         const velor::SectionTexts second = sectionTexts(in);
         const bool confusor = in.flag();
         const bool angleGiven = in.flag();
         const std::string given = in.inputText();
         const auto sections = velor::readTransition(
             first, second,
             confusor ? velor::SectionUse::WithEquivalentDiameter : velor::SectionUse::AreaAndSize);
         if (!sections)
             return;
         expectMeasures(sections->first);
         expectMeasures(sections->second);
         // A typed angle is written as typed; a worked-out one must read back.
         const auto checkAngle = [angleGiven](const std::string& angle) {
             if (!angleGiven)
                 velor::fuzz::expectShownText(angle);
         };
         const auto ratio = confusor
                                ? velor::confusorInputs(*sections, {given, angleGiven}, checkAngle)
                                : velor::diffuserInputs(*sections, {given, angleGiven}, checkAngle);
         // The ratio text is optional; only a text that was written is checked.
         if (ratio)
             velor::fuzz::expectShownText(*ratio);
     }},
    {"sudden-change search from texts",
     [](FuzzInputs& in) {
         const velor::SectionTexts first = sectionTexts(in);
         const velor::SectionTexts second = sectionTexts(in);
         const auto change =
             in.either(velor::SuddenChange::Contraction, velor::SuddenChange::Expansion);
         const auto areas = velor::readPlainAreas(first, second);
         if (!areas)
             return;
         // The ratio for the chosen change is turned into the text the window writes, and that
         // text must read back as a number showing the same text.
         velor::fuzz::expectShownText(velor::suddenRatioText(velor::suddenRatioOf(change, *areas)));
     }},
};

} // namespace

// Always returns 0; a finding aborts inside the checks instead.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velor::fuzz::runOneOf(calculations, data, size);
    return 0;
}
