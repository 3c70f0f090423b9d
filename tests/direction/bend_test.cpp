/*
 * Checks bendCoefficient, which takes an angle, a radius ratio and a correction, and its use with
 * a rectangular section. Angles are held between 20 and 180. A ratio below 2 takes the tight row,
 * and above 2 the wide row. The table value is multiplied by the correction and rounded once,
 * after the multiplication. The rectangular rows chain aspectRatioCorrection, bendRadiusRatio and
 * shownRadiusRatio. Their expected ratios fit R divided by 2ab/(a+b), so a zero side makes that
 * divisor zero and bendRadiusRatio throws FloatError.
 */
#include "direction/aspect_ratio_correction.h"
#include "direction/bend.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velor {
namespace {

struct BendCase {
    const char* name;
    const char* angle;
    const char* radiusRatio;
    const char* correction;
    const char* shown;
};
std::ostream& operator<<(std::ostream& out, const BendCase& row) {
    return out << row.name;
}

class Bend : public testing::TestWithParam<BendCase> {};

TEST_P(Bend, GivesTheCoefficientRoundedAfterTheCorrection) {
    const double coefficient =
        bendCoefficient(parseNumber(GetParam().angle), parseNumber(GetParam().radiusRatio),
                        parseNumber(GetParam().correction));
    EXPECT_EQ(displayText(coefficient), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Round, Bend,
    testing::Values(BendCase{"StartValuesClampTo20", "0", "1", "1", "0,06"},
                    BendCase{"Breakpoint", "45", "1", "1", "0,13"},
                    BendCase{"BetweenBreakpoints", "50", "1", "1", "0,14"},
                    BendCase{"LastBreakpointTightRow", "180", "1", "1", "0,29"},
                    BendCase{"LastBreakpointWideRow", "180", "2", "1", "0,21"},
                    BendCase{"AboveTheTableHeldAt180", "250", "1", "1", "0,29"},
                    BendCase{"BelowTwoTakesTheTightRow", "100", "1,5", "1", "0,225"},
                    BendCase{"AboveTwoTakesTheWideRow", "100", "2,5", "1", "0,16"},
                    BendCase{"JustBelowTwoIsStillTight", "90", "1,9996", "1", "0,21"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    TypedCorrection, Bend,
    testing::Values(BendCase{"CorrectionTimesTable", "90", "1", "1,2", "0,252"},
                    // 0.21 × 1.07 = 0.2247: one rounding, after the multiplication.
                    BendCase{"RoundedAfterTheMultiplication", "90", "1", "1,07", "0,225"}),
    caseName);

// The rectangular section, from its sides and radius to what the group shows.
struct RectangularBendCase {
    const char* name;
    const char* sideA;
    const char* sideB;
    const char* radius;
    const char* angle;
    const char* correctionShown;
    const char* ratioShown;
    const char* shown;
};
std::ostream& operator<<(std::ostream& out, const RectangularBendCase& row) {
    return out << row.name;
}

class RectangularBend : public testing::TestWithParam<RectangularBendCase> {};

TEST_P(RectangularBend, ChoosesTheRowFromTheUnroundedRatio) {
    const RectangularBendCase& row = GetParam();
    const double a = parseNumber(row.sideA);
    const double b = parseNumber(row.sideB);
    const double correction = aspectRatioCorrection(a, b);
    // The unrounded ratio goes into bendCoefficient; shownRadiusRatio is used only for the
    // displayed text.
    const double ratio = bendRadiusRatio(a, b, parseNumber(row.radius));
    EXPECT_EQ(displayText(correction), row.correctionShown);
    EXPECT_EQ(displayText(shownRadiusRatio(ratio)), row.ratioShown);
    EXPECT_EQ(displayText(bendCoefficient(parseNumber(row.angle), ratio, correction)), row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, RectangularBend,
    testing::Values(
        RectangularBendCase{"Flat", "0,2", "0,4", "0,5", "90", "1,07", "1,875", "0,225"},
        RectangularBendCase{"Wide", "0,5", "0,25", "0,6", "45", "0,9", "1,8", "0,117"},
        // R/Dэкв = 1.9996 shows as "2" yet stays on the tight row.
        RectangularBendCase{"ShownTwoIsTight", "0,25", "0,25", "0,4999", "90", "1", "2", "0,21"},
        RectangularBendCase{"ZeroRadius", "0,2", "0,4", "0", "90", "1,07", "0", "0,225"}),
    caseName);

TEST(BendRadiusRatio, FailsWhenTheEquivalentDiameterIsZero) {
    try {
        // With side a zero, the divisor is zero, so radius 0,5 is a division by zero and radius 0
        // is 0/0, an invalid operation.
        bendRadiusRatio(0, 0.4, 0.5);
        FAIL() << "no failure for a zero side";
    } catch (const FloatError& error) {
        EXPECT_EQ(error.fault(), FloatFault::DivisionByZero);
    }
    try {
        bendRadiusRatio(0, 0.4, 0);
        FAIL() << "no failure for 0 / 0";
    } catch (const FloatError& error) {
        EXPECT_EQ(error.fault(), FloatFault::InvalidOperation);
    }
}

} // namespace
} // namespace velor
