#include "expansion/sudden_expansion.h"
#include "lookup/number_text.h"
#include "typed_calculation.h"

namespace {

// Area ratio.
std::string suddenExpansion(const std::vector<std::string>& typed) {
    return velor::displayText(velor::suddenExpansionCoefficient(velor::parseNumber(typed[0])));
}

const int registered = registerCalculation("suddenExpansion", suddenExpansion,
                                           {
                                               {"interpolated", {"0,333"}},
                                               {"lastInterval", {"0,9"}},
                                               {"breakpoint", {"0,3"}},
                                           });

} // namespace
