// Every calculator of the three pages, with the inputs its handler passes.

#include "fuzz_inputs.h"

#include "contraction/confusor.h"
#include "contraction/inlet_confusor.h"
#include "contraction/sudden_contraction.h"
#include "direction/aspect_ratio_correction.h"
#include "direction/bend.h"
#include "direction/sharp_elbow.h"
#include "direction/z_elbow.h"
#include "expansion/diffuser.h"
#include "expansion/sudden_expansion.h"

namespace {

using velor::fuzz::Calculation;
using velor::fuzz::expectShownAndReadBack;
using velor::fuzz::FuzzInputs;

// C as a direction handler finds it: 1 for a round section, from the sides,
// or typed by the user.
double correction(FuzzInputs& in) {
    if (in.flag())
        return 1;
    if (in.flag()) {
        const auto [a, b] = in.numbers<2>();
        const double fromSides = velor::aspectRatioCorrection(a, b);
        expectShownAndReadBack(fromSides);
        return fromSides;
    }
    return in.number();
}

// R/Dэкв typed, or from the sides and the radius, written with 3 places.
double bendRatio(FuzzInputs& in) {
    if (in.flag())
        return in.number();
    const auto [a, b, radius] = in.numbers<3>();
    const double written = velor::shownRadiusRatio(velor::bendRadiusRatio(a, b, radius));
    expectShownAndReadBack(written);
    return written;
}

// l/b typed, or from the length and side b, written unrounded and read back.
double zElbowRatio(FuzzInputs& in) {
    if (in.flag())
        return in.number();
    const auto [length, sideB] = in.numbers<2>();
    const long double ratio = velor::zElbowLengthRatio(length, sideB);
    expectShownAndReadBack(ratio);
    return velor::parseNumber(velor::displayText(ratio));
}

constexpr Calculation calculations[] = {
    {"inlet confusor",
     [](FuzzInputs& in) {
         const auto mounting = in.either(velor::InletMounting::Flush, velor::InletMounting::Free);
         const auto [angle, n] = in.numbers<2>();
         expectShownAndReadBack(velor::inletConfusorCoefficient(mounting, angle, n));
     }},
    {"confusor",
     [](FuzzInputs& in) {
         const auto [angle, n] = in.numbers<2>();
         expectShownAndReadBack(velor::confusorCoefficient(angle, n));
     }},
    {"sudden contraction",
     [](FuzzInputs& in) {
         expectShownAndReadBack(velor::suddenContractionCoefficient(in.number()));
     }},
    {"diffuser",
     [](FuzzInputs& in) {
         const auto section =
             in.either(velor::DiffuserSection::Round, velor::DiffuserSection::Rectangular);
         const auto [angle, n] = in.numbers<2>();
         expectShownAndReadBack(velor::diffuserCoefficient(section, angle, n));
     }},
    {"sudden expansion",
     [](FuzzInputs& in) {
         expectShownAndReadBack(velor::suddenExpansionCoefficient(in.number()));
     }},
    {"side and elbow angle tests",
     [](FuzzInputs& in) {
         const std::string text = in.text();
         if (velor::isSideGiven(text) && !velor::passesTextTest(text))
             velor::fuzz::finding("a side given that fails the text test", text);
         if (velor::passesElbowAngleTest(text) && text == "0,")
             velor::fuzz::finding("the elbow's angle test passes \"0,\"", text);
     }},
    {"bend",
     [](FuzzInputs& in) {
         const double angle = in.number();
         const double ratio = bendRatio(in);
         expectShownAndReadBack(velor::bendCoefficient(angle, ratio, correction(in)));
     }},
    {"sharp-edged elbow",
     [](FuzzInputs& in) {
         const double angle = in.number();
         expectShownAndReadBack(velor::sharpElbowCoefficient(angle, correction(in)));
     }},
    {"z-shaped elbow",
     [](FuzzInputs& in) {
         const double c = correction(in);
         expectShownAndReadBack(velor::zElbowCoefficient(zElbowRatio(in), c));
     }},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velor::fuzz::runOneOf(calculations, data, size);
    return 0;
}
