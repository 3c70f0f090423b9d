#include "contraction/confusor.h"
#include "lookup/number_text.h"
#include "typed_calculation.h"

namespace {

// Angle, relative length.
std::string confusor(const std::vector<std::string>& typed) {
    return velor::displayText(
        velor::confusorCoefficient(velor::parseNumber(typed[0]), velor::parseNumber(typed[1])));
}

const int registered = registerCalculation("confusor", confusor,
                                           {
                                               {"interpolated", {"12,5", "0,3"}},
                                               {"longConfusor", {"30", "1,25"}},
                                           });

} // namespace
