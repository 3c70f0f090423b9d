/*
 * Times the sudden contraction calculator from one area-ratio text to its shown read-out. Its
 * cases, 0,85 and 0,3, are registered as lastInterval and breakpoint.
 */
#include "contraction/contraction_readouts.h"
#include "typed_calculation.h"

namespace {

// Area ratio.
std::string suddenContraction(const std::vector<std::string>& typed) {
    return *velor::suddenContractionReadout(typed[0]).shown;
}

const int registered = registerCalculation("suddenContraction", suddenContraction,
                                           {
                                               {"lastInterval", {"0,85"}},
                                               {"breakpoint", {"0,3"}},
                                           });

} // namespace
