#pragma once

#include "lookup/failures.h"

#include <cmath>
#include <limits>

// Extended-precision steps that can fail. Intermediates are long double (the
// 64-bit-mantissa format on x86-64); a result is stored as a double only through
// storedAsDouble(), so no infinity or NaN ever leaves the core. Both are taken
// millions of times for a network's figures: they are inline, their failure
// thrown out of line.

namespace velor {

[[noreturn]] void failFloat(FloatFault fault);

// Rounds to double precision; throws FloatError on NaN (invalid operation) or
// on a value beyond the double range (overflow). Underflow passes silently.
inline double storedAsDouble(long double value) {
    if (std::isnan(value))
        failFloat(FloatFault::InvalidOperation);
    if (std::fabs(value) > std::numeric_limits<double>::max()) {
        // A value that rounds down to the largest double still fits.
        const double stored = static_cast<double>(value);
        if (std::isinf(stored))
            failFloat(FloatFault::Overflow);
        return stored;
    }
    return static_cast<double>(value);
}

// numerator / divisor; throws FloatError for a zero divisor (0/0 is an invalid
// operation, anything else a division by zero) and for an infinite quotient.
inline long double quotient(long double numerator, long double divisor) {
    if (std::isnan(numerator) || std::isnan(divisor))
        failFloat(FloatFault::InvalidOperation);
    if (divisor == 0.0L)
        failFloat(numerator == 0.0L ? FloatFault::InvalidOperation : FloatFault::DivisionByZero);
    const long double result = numerator / divisor;
    if (std::isinf(result))
        failFloat(FloatFault::Overflow);
    return result;
}

} // namespace velor
