/*
 * Times the confusor calculator as its handler runs it, from the angle and relative length texts
 * to the shown read-out, through the shared registerCalculation harness.
 */
#include "contraction/contraction_readouts.h"
#include "typed_calculation.h"

namespace {

// Angle, relative length.
std::string confusor(const std::vector<std::string>& typed) {
    // Dereferences shown unchecked, so each registered case must give a read-out.
    return *velor::confusorReadout(typed[0], typed[1]).shown;
}

const int registered = registerCalculation("confusor", confusor,
                                           {
                                               {"interpolated", {"12,5", "0,3"}},
                                               {"longConfusor", {"30", "1,25"}},
                                           });

} // namespace
