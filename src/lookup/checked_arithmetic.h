#pragma once

// Extended-precision steps that can fail. Intermediates are long double (the
// 64-bit-mantissa format on x86-64); a result is stored as a double only through
// storedAsDouble(), so no infinity or NaN ever leaves the core.

namespace velor {

// Rounds to double precision; throws FloatError on NaN (invalid operation) or
// on a value beyond the double range (overflow). Underflow passes silently.
double storedAsDouble(long double value);

// numerator / divisor; throws FloatError for a zero divisor (0/0 is an invalid
// operation, anything else a division by zero) and for an infinite quotient.
long double quotient(long double numerator, long double divisor);

} // namespace velor
