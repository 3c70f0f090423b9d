/*
 * Checks the two quotients the sudden change and transition searches use: roundedRatio divides two
 * areas, and relativeLength divides a length by the narrower of two end sizes. Both results are
 * rounded to three places, as the expected strings show. A zero denominator raises a FloatError
 * whose fault separates x/0 from 0/0, instead of yielding an infinity or NaN. Rows hold their
 * calls as functions, so one parameterised test covers both quotients.
 */
#include "geometry/transition_ratio.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace velor {
namespace {

struct RatioCase {
    const char* name;
    // Held as a function so that each row calls its own quotient with its own arguments.
    std::function<double()> ratio;
    const char* shown;
};
std::ostream& operator<<(std::ostream& out, const RatioCase& row) {
    return out << row.name;
}

class SearchRatio : public testing::TestWithParam<RatioCase> {};

TEST_P(SearchRatio, IsRoundedToThreePlaces) {
    EXPECT_EQ(displayText(GetParam().ratio()), GetParam().shown);
}

// 0,0314159 over 0,08 gives 0,3927, shown as 0,393. The start diameters at fifteen and at five
// places give 0,99931, shown as 0,999. Tenths give 1,0005, shown as 1,001. 0,0314 over 0,06 gives
// 0,524. The swapped areas give exactly 4.
INSTANTIATE_TEST_SUITE_P(
    Areas, SearchRatio,
    testing::Values(
        // A rectangle 0,4 × 0,2 into a round 0,2.
        RatioCase{"RectangleIntoCircle", [] { return roundedRatio(0.0314159265358979, 0.08); },
                  "0,393"},
        // Two round "0,08" at their two roundings: just under 1.
        RatioCase{"EqualStartDiameters", [] { return roundedRatio(0.005026548245744, 0.00503); },
                  "0,999"},
        // Two round "0,1": just over 1.
        RatioCase{"EqualTenths", [] { return roundedRatio(0.007853981633974, 0.00785); }, "1,001"},
        RatioCase{"RoundIntoRectangle", [] { return roundedRatio(0.031415926535898, 0.06); },
                  "0,524"},
        RatioCase{"ConfirmedSwap",
                  [] { return roundedRatio(0.0314159265358979, 0.00785398163397448); }, "4"},
        RatioCase{"ZeroNumerator", [] { return roundedRatio(0, 0.06); }, "0"}),
    caseName);

// The length is divided by the smaller end whichever side it is on: 0,5/0,1 = 5 and 0,5/0,08 =
// 6,25. Between 0,267 and 0,2 the divisor is 0,2, and the derived 0,1866 over 0,1 gives 1,866.
INSTANTIATE_TEST_SUITE_P(
    NarrowEnd, SearchRatio,
    testing::Values(
        RatioCase{"OverTheSecondDiameter", [] { return relativeLength(0.5, 0.2, 0.1); }, "5"},
        RatioCase{"OverTheFirstDiameter", [] { return relativeLength(0.5, 0.1, 0.2); }, "5"},
        RatioCase{"StartDiameters", [] { return relativeLength(0.5, 0.08, 0.08); }, "6,25"},
        RatioCase{"RectangleEquivalent", [] { return relativeLength(1, 0.267, 0.2); }, "5"},
        // The length derived from 30 degrees between "0,2" and "0,1".
        RatioCase{"DerivedLength", [] { return relativeLength(0.186602540378444, 0.2, 0.1); },
                  "1,866"}),
    caseName);

struct FaultCase {
    const char* name;
    std::function<double()> ratio;
    FloatFault fault;
};
std::ostream& operator<<(std::ostream& out, const FaultCase& row) {
    return out << row.name;
}

class ZeroDenominator : public testing::TestWithParam<FaultCase> {};

// FAIL is reached only if the call returns. The caught error's fault must match the row's.
TEST_P(ZeroDenominator, FailsInsteadOfGivingInfinity) {
    try {
        GetParam().ratio();
        FAIL() << "no failure";
    } catch (const FloatError& error) {
        EXPECT_EQ(error.fault(), GetParam().fault);
    }
}

// A nonzero numerator over zero is division by zero, and zero over zero is an invalid operation,
// for both quotients.
INSTANTIATE_TEST_SUITE_P(
    Ratios, ZeroDenominator,
    testing::Values(
        FaultCase{"ZeroArea", [] { return roundedRatio(0.0314, 0); }, FloatFault::DivisionByZero},
        FaultCase{"BothAreasZero", [] { return roundedRatio(0, 0); }, FloatFault::InvalidOperation},
        FaultCase{"ZeroNarrowEnd", [] { return relativeLength(0.5, 0.2, 0); },
                  FloatFault::DivisionByZero},
        // A zero narrow end beats a wider one, whichever section it is.
        FaultCase{"ZeroFirstEnd", [] { return relativeLength(0.5, 0, 0.2); },
                  FloatFault::DivisionByZero},
        FaultCase{"NoLengthNoDiameter", [] { return relativeLength(0, 0.2, 0); },
                  FloatFault::InvalidOperation}),
    caseName);

} // namespace
} // namespace velor
