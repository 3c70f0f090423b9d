#include "contraction/sudden_contraction.h"
#include "lookup/number_text.h"
#include "typed_calculation.h"

namespace {

// Area ratio.
std::string suddenContraction(const std::vector<std::string>& typed) {
    return velor::displayText(velor::suddenContractionCoefficient(velor::parseNumber(typed[0])));
}

const int registered = registerCalculation("suddenContraction", suddenContraction,
                                           {
                                               {"lastInterval", {"0,85"}},
                                               {"breakpoint", {"0,3"}},
                                           });

} // namespace
