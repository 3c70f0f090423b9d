// Every calculator of the three pages: from numbers, and from its inputs' texts
// through the same steps as the window and velor-calc.

#include "fuzz_inputs.h"

#include "contraction/confusor.h"
#include "contraction/contraction_readouts.h"
#include "contraction/sudden_contraction.h"
#include "direction/aspect_ratio_correction.h"
#include "direction/direction_readouts.h"
#include "direction/sharp_elbow.h"
#include "expansion/expansion_readouts.h"
#include "expansion/sudden_expansion.h"

namespace {

using velor::fuzz::Calculation;
using velor::fuzz::expectReadout;
using velor::fuzz::expectShownAndReadBack;
using velor::fuzz::expectShownText;
using velor::fuzz::FuzzInputs;

// A written text goes on being checked wherever a step shows it.
void checkShown(const std::string& text) {
    // Passed to the bend and z-elbow read-outs as the callback for texts they write into other
    // inputs. Those intermediate texts then meet the same check as the final read-out.
    expectShownText(text);
}

// Each entry pairs a name with a check that draws its inputs from FuzzInputs. The whole table goes
// to runOneOf along with the fuzz data.
constexpr Calculation calculations[] = {
    {"inlet confusor",
     [](FuzzInputs& in) {
         const auto mounting = in.either(velor::InletMounting::Flush, velor::InletMounting::Free);
         // Both numbers come from one call, so the order in which they are drawn does not depend
         // on evaluation order.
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
         // Runs two consistency checks on one arbitrary text. A side accepted by isSideGiven must
         // also pass the general text test, and the elbow angle test must not pass the bare 0,.
         const std::string text = in.text();
         if (velor::isSideGiven(text) && !velor::passesTextTest(text))
             velor::fuzz::finding("a side given that fails the text test", text);
         if (velor::passesElbowAngleTest(text) && text == "0,")
             velor::fuzz::finding("the elbow's angle test passes \"0,\"", text);
     }},
    // The calculators from their inputs' texts, as both front ends run them.
    {"inlet confusor from texts",
     [](FuzzInputs& in) {
         const auto mounting = in.either(velor::InletMounting::Flush, velor::InletMounting::Free);
         // Drawn into a local first because C++ leaves the evaluation order of one call's
         // arguments unspecified. Two inputText calls in the same argument list could swap angle
         // and n between compilers.
         const std::string angle = in.inputText();
         expectReadout(velor::inletConfusorReadout(mounting, angle, in.inputText()));
     }},
    {"confusor and sudden changes from texts",
     [](FuzzInputs& in) {
         const std::string first = in.inputText();
         const std::string second = in.inputText();
         // The same two texts serve three calculators. The first is the confusor angle and the
         // contraction area ratio, and the second is n and the expansion area ratio.
         expectReadout(velor::confusorReadout(first, second));
         expectReadout(velor::suddenContractionReadout(first));
         expectReadout(velor::suddenExpansionReadout(second));
     }},
    {"diffuser from texts",
     [](FuzzInputs& in) {
         const auto section =
             in.either(velor::DiffuserSection::Round, velor::DiffuserSection::Rectangular);
         const std::string angle = in.inputText();
         expectReadout(velor::diffuserReadout(section, angle, in.inputText()));
     }},
    {"correction of sides",
     [](FuzzInputs& in) {
         const std::string a = in.inputText();
         // Only a correction that comes back is checked as shown text; sides that give none are
         // passed over.
         if (const auto c = velor::correctionOfSides(a, in.inputText()))
             expectShownText(*c);
     }},
    {"bend from texts",
     [](FuzzInputs& in) {
         // Every input is drawn into a local in the order the struct lists them, so a given fuzz
         // input always maps to the same fields.
         const std::string angle = in.inputText();
         const std::string ratio = in.inputText();
         const bool rectangular = in.flag();
         const std::string a = in.inputText();
         const std::string b = in.inputText();
         const std::string radius = in.inputText();
         const std::string c = in.inputText();
         expectReadout(
             velor::bendReadout({angle, ratio, rectangular, a, b, radius, c}, checkShown));
     }},
    {"sharp-edged elbow from texts",
     [](FuzzInputs& in) {
         const std::string angle = in.inputText();
         const bool rectangular = in.flag();
         expectReadout(velor::sharpElbowReadout({angle, rectangular, in.inputText()}));
     }},
    {"z-shaped elbow from texts",
     [](FuzzInputs& in) {
         const std::string ratio = in.inputText();
         const bool rectangular = in.flag();
         const std::string c = in.inputText();
         const std::string length = in.inputText();
         const std::string b = in.inputText();
         expectReadout(velor::zElbowReadout({ratio, rectangular, c, length, b}, checkShown));
     }},
};

} // namespace

// Returns 0 as libFuzzer expects. Problems surface from the checks inside the chosen calculation,
// not through this value.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    velor::fuzz::runOneOf(calculations, data, size);
    return 0;
}
