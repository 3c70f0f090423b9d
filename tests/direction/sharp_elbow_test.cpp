/*
 * Checks sharpElbowCoefficient as gtest value-parameterised cases: each ElbowCase parses an angle
 * text with parseNumber, passes it with a correction, and compares displayText of the long double
 * result with the expected text. Round cases use a correction of 1, rectangular ones take
 * aspectRatioCorrection or a typed C, and a third suite multiplies by values past the double
 * range. A plain test checks which angle texts passesElbowAngleTest accepts.
 */
#include "direction/aspect_ratio_correction.h"
#include "direction/sharp_elbow.h"
#include "lookup/number_text.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velor {
namespace {

// The name labels each instantiated case through caseName and is what operator<< prints when a
// case fails.
struct ElbowCase {
    const char* name;
    const char* angle;
    double correction;
    const char* shown;
};
std::ostream& operator<<(std::ostream& out, const ElbowCase& row) {
    return out << row.name;
}

class SharpElbow : public testing::TestWithParam<ElbowCase> {};

TEST_P(SharpElbow, ShowsTheProductAsFormed) {
    // Kept as long double so displayText shows the product as formed, without a pass through
    // double.
    const long double coefficient =
        sharpElbowCoefficient(parseNumber(GetParam().angle), GetParam().correction);
    EXPECT_EQ(displayText(coefficient), GetParam().shown);
}

// Angles outside the table are held at its ends: 200 gives 180's 3,6 and -5 gives 0's 0.
INSTANTIATE_TEST_SUITE_P(Round, SharpElbow,
                         testing::Values(ElbowCase{"StartValue", "0", 1, "0"},
                                         ElbowCase{"Breakpoint", "20", 1, "0,13"},
                                         ElbowCase{"InnerBreakpoint", "45", 1, "0,32"},
                                         ElbowCase{"BetweenFirstTwo", "10", 1, "0,065"},
                                         ElbowCase{"BetweenInner", "100", 1, "1,55"},
                                         ElbowCase{"LastBreakpoint", "180", 1, "3,6"},
                                         ElbowCase{"AboveTheTableHeldAt180", "200", 1, "3,6"},
                                         ElbowCase{"NegativeHeldAtZero", "-5", 1, "0"}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(Rectangular, SharpElbow,
                         // Rounded before the multiplication, so the product keeps four places.
                         testing::Values(ElbowCase{"CorrectionForOneByTwo", "20",
                                                   aspectRatioCorrection(1, 2), "0,1391"},
                                         ElbowCase{"CorrectionForWideSection", "20",
                                                   aspectRatioCorrection(0.3, 0.2), "0,1235"},
                                         ElbowCase{"TypedCorrection", "45", 1.2, "0,384"}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(
    OutsideTheDoubleRange, SharpElbow,
    // Formed in extended precision and shown so, never stored as a double.
    testing::Values(ElbowCase{"BeyondTheLargestDouble", "180", 1E308, "3,6E308"},
                    ElbowCase{"BelowTheNormalRange", "20", 3E-322, "3,91794057152109E-323"}),
    caseName);

// The failing texts are empty, negative, begun with a comma or a space, or ended with a comma.
TEST(ElbowAngleText, EmptyNegativeAndUnfinishedTextsFail) {
    for (const char* missing : {"", "-5", ",5", " 1", "0,"})
        EXPECT_FALSE(passesElbowAngleTest(missing)) << '"' << missing << '"';
    // "0" passes here, unlike the sides' text test; letters fail only on conversion.
    for (const char* passing : {"0", "0,5", "45", "a", "1x"})
        EXPECT_TRUE(passesElbowAngleTest(passing)) << '"' << passing << '"';
}

} // namespace
} // namespace velor
