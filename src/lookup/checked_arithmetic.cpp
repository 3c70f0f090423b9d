/*
 * Raises FloatError out of line for the inline checked arithmetic steps.
 */
#include "lookup/checked_arithmetic.h"

namespace velor {

void failFloat(FloatFault fault) {
    throw FloatError(fault);
}

} // namespace velor
