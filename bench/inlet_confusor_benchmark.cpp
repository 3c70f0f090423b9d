/*
 * Times the inlet confusor calculator for free and flush mounting. The mounting is a template
 * argument, so each instantiation is registered as a calculator of its own.
 */
#include "contraction/contraction_readouts.h"
#include "typed_calculation.h"

namespace {

// Angle, relative length; the mounting is the calculation's own.
template <velor::InletMounting mounting>
std::string inletConfusor(const std::vector<std::string>& typed) {
    return *velor::inletConfusorReadout(mounting, typed[0], typed[1]).shown;
}

const int registeredFree =
    registerCalculation("inletConfusorFree", inletConfusor<velor::InletMounting::Free>,
                        {
                            {"interpolated", {"165", "0,3"}},
                            {"gridCell", {"45", "0,25"}},
                        });
// Uses the same texts as the free mounting, so the two sets of results differ only by mounting.
const int registeredFlush =
    registerCalculation("inletConfusorFlush", inletConfusor<velor::InletMounting::Flush>,
                        {
                            {"interpolated", {"165", "0,3"}},
                            {"gridCell", {"45", "0,25"}},
                        });

} // namespace
