// The transition geometry: section measures, angle and length, the sections
// read from their controls' texts, and the searches built on them.

#include "fuzz_inputs.h"

#include "geometry/section_measures.h"
#include "geometry/section_reading.h"
#include "geometry/transition_angle.h"

namespace {

using velor::fuzz::Calculation;
using velor::fuzz::expectShownAndReadBack;
using velor::fuzz::FuzzInputs;

void expectMeasures(const velor::SectionMeasures& measures) {
    expectShownAndReadBack(measures.area);
    expectShownAndReadBack(measures.size);
    expectShownAndReadBack(measures.equivalentDiameter);
}

velor::SectionPlace place(FuzzInputs& in) {
    return in.either(velor::SectionPlace::First, velor::SectionPlace::Second);
}

velor::SectionTexts sectionTexts(FuzzInputs& in) {
    velor::SectionTexts texts;
    texts.round = in.flag();
    texts.diameter = in.text();
    texts.h = in.text();
    texts.b = in.text();
    return texts;
}

constexpr Calculation calculations[] = {
    {"round section",
     [](FuzzInputs& in) {
         const auto at = place(in);
         expectMeasures(velor::roundSection(in.number(), at));
     }},
    {"rectangular section",
     [](FuzzInputs& in) {
         const auto [h, b] = in.numbers<2>();
         expectMeasures(velor::rectangularSection(h, b));
     }},
    {"plain round area",
     [](FuzzInputs& in) { expectShownAndReadBack(velor::plainRoundArea(in.number())); }},
    {"plain rectangular area",
     [](FuzzInputs& in) {
         const auto [b, h] = in.numbers<2>();
         expectShownAndReadBack(velor::plainRectangularArea(b, h));
     }},
    {"angle from length",
     [](FuzzInputs& in) {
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
         if (const auto measures = velor::readTransitionSection(sectionTexts(in), at))
             expectMeasures(*measures);
     }},
    {"plain area from texts",
     [](FuzzInputs& in) {
         if (const auto area = velor::readPlainArea(sectionTexts(in)))
             expectShownAndReadBack(*area);
     }},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velor::fuzz::runOneOf(calculations, data, size);
    return 0;
}
