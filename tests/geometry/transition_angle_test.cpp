/*
 * Checks the conversion between the length of a transition and its full angle in degrees, given
 * the sizes at its two ends, and the faults raised when a zero length or angle leaves nothing to
 * divide. The expected angles fit 2·atan(|d1−d2|/(2·L)) rounded to three places, and the lengths
 * fit the inverse |d1−d2|/(2·tan(angle/2)). Contraction and expansion therefore give the same
 * result, and only the size difference matters. Degenerate rows run inside a deferred call, so the
 * thrown FloatError can be caught and its fault compared.
 */
#include "geometry/transition_angle.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "lookup/table_lookup.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace velor {
namespace {

// angle is the displayText of the rounded full angle in degrees that angleFromLength should
// return.
struct AngleCase {
    const char* name;
    double firstSize;
    double secondSize;
    double length;
    const char* angle;
};
std::ostream& operator<<(std::ostream& out, const AngleCase& row) {
    return out << row.name;
}

class AngleFromLength : public testing::TestWithParam<AngleCase> {};

TEST_P(AngleFromLength, GivesTheRoundedFullAngle) {
    const AngleCase& row = GetParam();
    EXPECT_EQ(displayText(angleFromLength(row.firstSize, row.secondSize, row.length)), row.angle);
}

// A difference of 0,1 over 0,5 gives atan(0,1) = 5,7106°, doubled to 11,421. A difference of 0,2
// gives 22,62, and sizes 0,3 and 0,5 over a length of 1 give 11,421 again. Equal sizes give 0, and
// a negative length turns the sign of the angle.
INSTANTIATE_TEST_SUITE_P(Transitions, AngleFromLength,
                         testing::Values(AngleCase{"Contraction", 0.2, 0.1, 0.5, "11,421"},
                                         AngleCase{"ExpansionSameAngle", 0.1, 0.2, 0.5, "11,421"},
                                         AngleCase{"Diffuser", 0.2, 0.4, 0.5, "22,62"},
                                         AngleCase{"LargerSidesOfRectangles", 0.3, 0.5, 1,
                                                   "11,421"},
                                         AngleCase{"EqualSizes", 0.08, 0.08, 1, "0"},
                                         AngleCase{"NegativeLength", 0.2, 0.1, -0.5, "-11,421"}),
                         caseName);

struct LengthCase {
    const char* name;
    double firstSize;
    double secondSize;
    double angle;
    const char* lengthToFourPlaces;
};
std::ostream& operator<<(std::ostream& out, const LengthCase& row) {
    return out << row.name;
}

class LengthFromAngle : public testing::TestWithParam<LengthCase> {};

TEST_P(LengthFromAngle, GivesTheLength) {
    const LengthCase& row = GetParam();
    const double length = lengthFromAngle(row.firstSize, row.secondSize, row.angle);
    // The length is rounded to four places before printing, so an irrational result compares as a
    // short string.
    EXPECT_EQ(displayText(roundedTo(length, 4)), row.lengthToFourPlaces);
}

// The rounded 11,421 still leads back to 0,5 at four places. At 30°, 0,1/(2·tan 15°) = 0,1866, and
// equal sizes need no length.
INSTANTIATE_TEST_SUITE_P(Transitions, LengthFromAngle,
                         testing::Values(LengthCase{"BackFromTheRoundedAngle", 0.2, 0.1, 11.421,
                                                    "0,5"},
                                         LengthCase{"Thirty", 0.2, 0.1, 30, "0,1866"},
                                         LengthCase{"ExpansionSameLength", 0.1, 0.2, 30, "0,1866"},
                                         LengthCase{"EqualSizesNoLength", 0.2, 0.2, 30, "0"}),
                         caseName);

struct FaultCase {
    const char* name;
    // Deferred in a function so the throw happens inside the test's try block.
    std::function<double()> operation;
    FloatFault fault;
};
std::ostream& operator<<(std::ostream& out, const FaultCase& row) {
    return out << row.name;
}

class DegenerateTransition : public testing::TestWithParam<FaultCase> {};

TEST_P(DegenerateTransition, Fails) {
    try {
        GetParam().operation();
        FAIL() << "no failure";
    } catch (const FloatError& error) {
        EXPECT_EQ(error.fault(), GetParam().fault);
    }
}

// A nonzero difference over a zero length or angle is division by zero. Equal sizes make it 0/0,
// an invalid operation.
INSTANTIATE_TEST_SUITE_P(
    Transitions, DegenerateTransition,
    testing::Values(FaultCase{"ZeroLength", [] { return angleFromLength(0.2, 0.1, 0); },
                              FloatFault::DivisionByZero},
                    FaultCase{"ZeroLengthEqualSizes", [] { return angleFromLength(0.1, 0.1, 0); },
                              FloatFault::InvalidOperation},
                    FaultCase{"ZeroAngle", [] { return lengthFromAngle(0.2, 0.1, 0); },
                              FloatFault::DivisionByZero},
                    FaultCase{"ZeroAngleEqualSizes", [] { return lengthFromAngle(0.1, 0.1, 0); },
                              FloatFault::InvalidOperation}),
    caseName);

} // namespace
} // namespace velor
