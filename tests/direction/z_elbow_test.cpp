#include "direction/aspect_ratio_correction.h"
#include "direction/z_elbow.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velor {
namespace {

struct ZElbowCase {
    const char* name;
    const char* lengthRatio;
    const char* shown;
};
std::ostream& operator<<(std::ostream& out, const ZElbowCase& row) {
    return out << row.name;
}

class RoundZElbow : public testing::TestWithParam<ZElbowCase> {};

TEST_P(RoundZElbow, GivesTheRoundedCoefficient) {
    EXPECT_EQ(displayText(zElbowCoefficient(parseNumber(GetParam().lengthRatio), 1)),
              GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Ratios, RoundZElbow,
    testing::Values(ZElbowCase{"StartValue", "0", "0"}, ZElbowCase{"Breakpoint", "0,4", "0,62"},
                    ZElbowCase{"Peak", "1,8", "4,22"},
                    ZElbowCase{"HalfwayInFirstSpan", "0,2", "0,31"},
                    ZElbowCase{"HalfwayInSecondSpan", "0,5", "0,76"},
                    ZElbowCase{"BetweenFalling", "2,2", "3,915"},
                    ZElbowCase{"EightIsNoBreakpoint", "8", "2,65"},
                    // The direct expression gives 0.38749999...; a stored weight would give 0,388.
                    ZElbowCase{"NoStoredWeight", "0,25", "0,387"},
                    ZElbowCase{"LastBreakpoint", "10", "2,45"},
                    ZElbowCase{"AboveTheTableHeldAt10", "15", "2,45"},
                    ZElbowCase{"NegativeHeldAtZero", "-1", "0"}),
    caseName);

TEST(RectangularZElbow, WritesTheRatioUnroundedAndReadsItBack) {
    const double correction = aspectRatioCorrection(0.3, 0.2);
    const std::string ratioShown = displayText(zElbowLengthRatio(0.45, 0.2));
    EXPECT_EQ(displayText(correction), "0,95");
    EXPECT_EQ(ratioShown, "2,25");
    // 3.84875 rounded to 3.849, times 0.95, not rounded again.
    EXPECT_EQ(displayText(zElbowCoefficient(parseNumber(ratioShown), correction)), "3,65655");
}

TEST(RectangularZElbow, ShowsTheRatioToFifteenDigits) {
    EXPECT_EQ(displayText(zElbowLengthRatio(0.1, 0.3)), "0,333333333333333");
}

// The product and l/b are shown as formed, in extended precision, which reaches
// beyond the double range and keeps its digits below the normal range. Reading
// such a text back, as the look-up reads l/b and the user a read-out, holds it
// as a double: beyond the range that is an overflow (what was written stays
// written); below the normal range it is the nearest double, with other digits.
struct FormedCase {
    const char* name;
    const char* first;  // l/b for the product, l for the ratio
    const char* second; // C for the product, b for the ratio
    const char* shown;
    const char* readBack; // the read-back number's text, or the failure's message
};
std::ostream& operator<<(std::ostream& out, const FormedCase& row) {
    return out << row.name;
}

std::string shownOnceReadBack(const std::string& text) {
    try {
        return displayText(parseNumber(text));
    } catch (const Failure& failure) {
        return failure.what();
    }
}

class ZElbowProductAsFormed : public testing::TestWithParam<FormedCase> {};

TEST_P(ZElbowProductAsFormed, IsShownAndReadBackAsADouble) {
    const std::string shown = displayText(
        zElbowCoefficient(parseNumber(GetParam().first), parseNumber(GetParam().second)));
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(shownOnceReadBack(shown), GetParam().readBack);
}

INSTANTIATE_TEST_SUITE_P(OutsideTheDoubleRange, ZElbowProductAsFormed,
                         testing::Values(FormedCase{"BeyondTheLargestDouble", "1", "1E308",
                                                    "2,63E308", "Floating point overflow"},
                                         FormedCase{"BelowTheNormalRange", "1", "3E-322",
                                                    "7,92629515623112E-322",
                                                    "7,90505033345994E-322"}),
                         caseName);

class ZElbowRatioAsFormed : public testing::TestWithParam<FormedCase> {};

TEST_P(ZElbowRatioAsFormed, IsShownAndReadBackAsADouble) {
    const std::string shown = displayText(
        zElbowLengthRatio(parseNumber(GetParam().first), parseNumber(GetParam().second)));
    EXPECT_EQ(shown, GetParam().shown);
    EXPECT_EQ(shownOnceReadBack(shown), GetParam().readBack);
}

INSTANTIATE_TEST_SUITE_P(OutsideTheDoubleRange, ZElbowRatioAsFormed,
                         testing::Values(FormedCase{"BeyondTheLargestDouble", "-1E300", "1E-11",
                                                    "-1E311", "Floating point overflow"},
                                         FormedCase{"BelowTheNormalRange", "1E-300", "3E13",
                                                    "3,33333333333333E-314",
                                                    "3,33333333337762E-314"}),
                         caseName);

TEST(RectangularZElbow, ZeroSideBFails) {
    try {
        zElbowLengthRatio(0, 0);
        FAIL() << "0 / 0 gave a ratio";
    } catch (const FloatError& error) {
        EXPECT_EQ(error.fault(), FloatFault::InvalidOperation);
    }
    try {
        zElbowLengthRatio(0.45, 0);
        FAIL() << "l / 0 gave a ratio";
    } catch (const FloatError& error) {
        EXPECT_EQ(error.fault(), FloatFault::DivisionByZero);
    }
}

} // namespace
} // namespace velor
