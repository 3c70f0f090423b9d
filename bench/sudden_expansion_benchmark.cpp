/*
 * Times the sudden expansion calculator from one area-ratio text to its shown read-out. Its three
 * cases, 0,333, 0,9 and 0,3, are each registered as a benchmark of their own.
 */
#include "expansion/expansion_readouts.h"
#include "typed_calculation.h"

namespace {

// Area ratio.
std::string suddenExpansion(const std::vector<std::string>& typed) {
    return *velor::suddenExpansionReadout(typed[0]).shown;
}

const int registered = registerCalculation("suddenExpansion", suddenExpansion,
                                           {
                                               {"interpolated", {"0,333"}},
                                               {"lastInterval", {"0,9"}},
                                               {"breakpoint", {"0,3"}},
                                           });

} // namespace
