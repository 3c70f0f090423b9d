#include "contraction/inlet_confusor.h"
#include "lookup/number_text.h"
#include "typed_calculation.h"

namespace {

// Angle, relative length; the mounting is the calculation's own.
template <velor::InletMounting mounting>
std::string inletConfusor(const std::vector<std::string>& typed) {
    return velor::displayText(velor::inletConfusorCoefficient(
        mounting, velor::parseNumber(typed[0]), velor::parseNumber(typed[1])));
}

const int registeredFree =
    registerCalculation("inletConfusorFree", inletConfusor<velor::InletMounting::Free>,
                        {
                            {"interpolated", {"165", "0,3"}},
                            {"gridCell", {"45", "0,25"}},
                        });
const int registeredFlush =
    registerCalculation("inletConfusorFlush", inletConfusor<velor::InletMounting::Flush>,
                        {
                            {"interpolated", {"165", "0,3"}},
                            {"gridCell", {"45", "0,25"}},
                        });

} // namespace
