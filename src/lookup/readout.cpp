/*
 * Gives the double that a value's displayed 15-digit text parses back to.
 */
#include "lookup/readout.h"

#include "lookup/number_text.h"

namespace velor {

double readBack(double value) {
    return parseNumber(displayText(value));
}

double readBack(long double value) {
    return parseNumber(displayText(value));
}

} // namespace velor
