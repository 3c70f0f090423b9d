/*
 * Checks that quotient and storedAsDouble raise FloatError, with a fault kind and message, instead
 * of yielding infinity or NaN. Each FaultCase pairs an operation with the fault and text it must
 * raise. A second test checks that storedAsDouble otherwise rounds a long double to the nearest
 * double, and that an underflow passes silently.
 */
#include "lookup/checked_arithmetic.h"
#include "lookup/failures.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>

namespace velor {
namespace {

struct FaultCase {
    const char* name;
    std::function<void()> operation;
    FloatFault fault;
    const char* message;
};
// Prints only the name, so gtest reports a failing parameter by its case name and does not dump
// the callable.
std::ostream& operator<<(std::ostream& out, const FaultCase& row) {
    return out << row.name;
}

class FloatFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(FloatFaults, RaiseInsteadOfProducingInfinityOrNaN) {
    try {
        GetParam().operation();
        // Reached only if the operation returned normally; an exception of any other type escapes
        // the catch and fails the test too.
        FAIL() << "no failure";
    } catch (const FloatError& error) {
        EXPECT_EQ(error.fault(), GetParam().fault);
        EXPECT_STREQ(error.what(), GetParam().message);
    }
}

// Zero by zero is an invalid operation, not a division by zero, and LDBL_MAX / 0.5 leaves even the
// extended range.
INSTANTIATE_TEST_SUITE_P(
    CheckedArithmetic, FloatFaults,
    testing::Values(FaultCase{"DivisionByZero", [] { quotient(1.0L, 0.0L); },
                              FloatFault::DivisionByZero, "Floating point division by zero"},
                    FaultCase{"ZeroByZero", [] { quotient(0.0L, 0.0L); },
                              FloatFault::InvalidOperation, "Invalid floating point operation"},
                    FaultCase{"QuotientBeyondExtended", [] { quotient(LDBL_MAX, 0.5L); },
                              FloatFault::Overflow, "Floating point overflow"},
                    FaultCase{"StoringBeyondDouble", [] { storedAsDouble(1e400L); },
                              FloatFault::Overflow, "Floating point overflow"},
                    FaultCase{"StoringNaN",
                              [] { storedAsDouble(std::numeric_limits<long double>::quiet_NaN()); },
                              FloatFault::InvalidOperation, "Invalid floating point operation"}),
    caseName);

// In the third check, the excess of 2^-60 is far below half the relative spacing of doubles near
// DBL_MAX (2^-52), so rounding to nearest lands on DBL_MAX and no overflow is raised.
TEST(CheckedArithmetic, StoringRoundsToNearestDouble) {
    EXPECT_EQ(storedAsDouble(0.1L), 0.1);
    EXPECT_EQ(storedAsDouble(1e-400L), 0.0); // underflow passes silently
    // Just above the largest double, but rounding down to it: no overflow.
    EXPECT_EQ(storedAsDouble(static_cast<long double>(DBL_MAX) * (1.0L + 0x1p-60L)), DBL_MAX);
}

} // namespace
} // namespace velor
