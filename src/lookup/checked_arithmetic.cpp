#include "lookup/checked_arithmetic.h"

#include "lookup/failures.h"

#include <cmath>
#include <limits>

namespace velor {

double storedAsDouble(long double value) {
    if (std::isnan(value))
        throw FloatError(FloatFault::InvalidOperation);
    if (std::fabs(value) > std::numeric_limits<double>::max()) {
        // A value that rounds down to the largest double still fits.
        const double stored = static_cast<double>(value);
        if (std::isinf(stored))
            throw FloatError(FloatFault::Overflow);
        return stored;
    }
    return static_cast<double>(value);
}

long double quotient(long double numerator, long double divisor) {
    if (std::isnan(numerator) || std::isnan(divisor))
        throw FloatError(FloatFault::InvalidOperation);
    if (divisor == 0.0L)
        throw FloatError(numerator == 0.0L ? FloatFault::InvalidOperation
                                           : FloatFault::DivisionByZero);
    const long double result = numerator / divisor;
    if (std::isinf(result))
        throw FloatError(FloatFault::Overflow);
    return result;
}

} // namespace velor
