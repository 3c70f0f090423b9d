/*
 * Checks aspectRatioCorrection, which gives a correction coefficient from sides a and b, and
 * isSideGiven, which decides whether a typed side counts as entered. The expected values follow
 * the ratio a/b: 1/2 gives 1,07, a square gives 1, 0,5/0,25 = 2 gives 0,9, and 8 and above give
 * 0,7. Ratios below the first breakpoint, including zero, are held at 1,1. A zero b throws
 * FloatError, whose fault tells a division by zero apart from 0/0.
 */
#include "direction/aspect_ratio_correction.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velor {
namespace {

struct CorrectionCase {
    const char* name;
    const char* sideA;
    const char* sideB;
    const char* shown;
};
std::ostream& operator<<(std::ostream& out, const CorrectionCase& row) {
    return out << row.name;
}

class AspectRatioCorrection : public testing::TestWithParam<CorrectionCase> {};

TEST_P(AspectRatioCorrection, GivesTheRoundedCoefficient) {
    const double correction =
        aspectRatioCorrection(parseNumber(GetParam().sideA), parseNumber(GetParam().sideB));
    EXPECT_EQ(displayText(correction), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, AspectRatioCorrection,
    testing::Values(CorrectionCase{"BelowTheTable", "0,1", "1", "1,1"},
                    CorrectionCase{"FirstBreakpointItself", "0,25", "1", "1,1"},
                    CorrectionCase{"Breakpoint", "1", "2", "1,07"},
                    CorrectionCase{"Square", "0,3", "0,3", "1"},
                    CorrectionCase{"InnerBreakpoint", "0,5", "0,25", "0,9"},
                    CorrectionCase{"BetweenBelowSquare", "0,6", "1", "1,058"},
                    CorrectionCase{"BetweenAboveSquare", "1,25", "1", "0,975"},
                    CorrectionCase{"LastBreakpoint", "8", "1", "0,7"},
                    CorrectionCase{"AboveTheTableHeldAtLast", "1", "0,1", "0,7"},
                    CorrectionCase{"ZeroSideA", "0", "0,3", "1,1"}),
    caseName);

struct ZeroSideCase {
    const char* name;
    double sideA;
    // The expected fault is part of the row, so one test covers both ways a zero b fails.
    FloatFault fault;
};
std::ostream& operator<<(std::ostream& out, const ZeroSideCase& row) {
    return out << row.name;
}

class AspectRatioCorrectionOfZeroB : public testing::TestWithParam<ZeroSideCase> {};

TEST_P(AspectRatioCorrectionOfZeroB, FailsWithTheFloatError) {
    try {
        aspectRatioCorrection(GetParam().sideA, 0);
        // This line is reached only if no exception was thrown.
        FAIL() << "a side b of zero gave a coefficient";
    } catch (const FloatError& error) {
        EXPECT_EQ(error.fault(), GetParam().fault);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Failing, AspectRatioCorrectionOfZeroB,
    testing::Values(ZeroSideCase{"DivisionByZero", 0.4, FloatFault::DivisionByZero},
                    ZeroSideCase{"BothZeroIsInvalid", 0, FloatFault::InvalidOperation}),
    caseName);

TEST(SideText, IsGivenOnceTypingIsPastZeroAndComma) {
    // An empty text, a lone 0, "0," and texts starting with a sign, a comma or a space all count
    // as not yet given.
    for (const char* missing : {"", "0", "0,", "-1", ",5", " 1"})
        EXPECT_FALSE(isSideGiven(missing)) << '"' << missing << '"';
    // "0,0" and "00" count as given even though their value is zero, and "1x" counts as given
    // despite the trailing letter.
    for (const char* given : {"0,0", "00", "0,05", "1", "1x"})
        EXPECT_TRUE(isSideGiven(given)) << '"' << given << '"';
}

} // namespace
} // namespace velor
