#include "network/tee.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>

// Expected values are worked by hand from the tees' formulas (x the share, β²
// the area ratio, r = x/β²), checked with a few lines of Python.

namespace velor::network {
namespace {

struct TeeCase {
    const char* name;
    System system;
    TeeWay way;
    TeeGeometry tee;
    double coefficient;
};
std::ostream& operator<<(std::ostream& out, const TeeCase& row) {
    return out << row.name;
}

class Tee : public testing::TestWithParam<TeeCase> {};

TEST_P(Tee, GivesTheCoefficientOfTheCombinedVelocity) {
    const TeeCase& row = GetParam();
    EXPECT_NEAR(teeCoefficient(row.system, row.way, row.tee), row.coefficient, 5e-7);
}

constexpr System supply = System::Supply;
constexpr System exhaust = System::Exhaust;
constexpr TeeWay branch = TeeWay::Branch;
constexpr TeeWay passage = TeeWay::Passage;

// Combined Ø400 3000 m³/h, branch Ø250 1000 m³/h, passage Ø400 2000 m³/h:
// x = 1/3, β² = (250/400)² = 0,390625 for both ways.
constexpr double third = 1.0 / 3;
constexpr double round250Over400 = 0.390625;

class WorkedTee : public testing::TestWithParam<TeeCase> {};

TEST_P(WorkedTee, MatchesToFiveDecimals) {
    const TeeCase& row = GetParam();
    EXPECT_NEAR(teeCoefficient(row.system, row.way, row.tee), row.coefficient, 5e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Round400With250Branch, WorkedTee,
    testing::Values(
        // G = 1, H = 1, J = 2 (β = 0,625): 1 + (0,85333)² − 2·0,85333·cos 90°.
        TeeCase{"SupplyBranchAtRightAngle", supply, branch, {third, round250Over400, 90}, 1.72818},
        // β² ≤ 0,4: M = 0,4; 0,4·(1/3)².
        TeeCase{"SupplyPassage", supply, passage, {third, round250Over400, 90}, 0.04444},
        // C = 0,9·(2/3) = 0,6, F = 0: 0,6·(1 + 0,72818 − 2·(2/3)²).
        TeeCase{
            "ExhaustBranchAtRightAngle", exhaust, branch, {third, round250Over400, 90}, 0.50357},
        // α ≥ 75°: 1,55/3 − 1/9.
        TeeCase{"ExhaustPassage", exhaust, passage, {third, round250Over400, 90}, 0.40556},
        // G = 1 − 0,6/3 = 0,8: 0,8·(1,72818 − 2·0,85333·cos 45°).
        TeeCase{"SupplyBranchAt45", supply, branch, {third, round250Over400, 45}, 0.41711},
        // F = 1,41: 0,6·(1,72818 − 0,88889 − 1,41·(1/9)/0,390625).
        TeeCase{"ExhaustBranchAt45", exhaust, branch, {third, round250Over400, 45}, 0.26293}),
    caseName);

// G's six cases, each bound taken from both sides; H and J switch on α ≥ 60°
// with β (not β²) above 2/3.
INSTANTIATE_TEST_SUITE_P(
    SupplyBranch, Tee,
    testing::Values(
        // G = 1,1 − 0,7·0,4 = 0,82, r = 8/7: 0,82·(1 + 64/49 − 16/7·cos 45°).
        TeeCase{"NarrowShareAtPoint4", supply, branch, {0.4, 0.35, 45}, 0.5657003},
        // G = 0,85, r = 0,41/0,35: 0,85·(1 + r² − 2r·cos 45°).
        TeeCase{"NarrowShareAbovePoint4", supply, branch, {0.41, 0.35, 45}, 0.6082555},
        // β² past 0,35: G = 1 − 0,6·0,4 = 0,76, r = 0,4/0,36.
        TeeCase{"WideJustAbovePoint35", supply, branch, {0.4, 0.36, 45}, 0.5040468},
        // G = 1 − 0,6·0,6 = 0,64, r = 1,2: 0,64·(1 + 1,44 − 2,4·cos 45°).
        TeeCase{"WideShareAtPoint6", supply, branch, {0.6, 0.5, 45}, 0.4754840},
        // G = 0,6, r = 1,22: 0,6·(1 + 1,4884 − 2,44·cos 45°).
        TeeCase{"WideShareAbovePoint6", supply, branch, {0.61, 0.5, 45}, 0.4578357},
        // α ≥ 75°, β² ≤ 2/3: G = 1; β = 0,707 > 2/3: H = 0,3, J = 0; r = 1.
        TeeCase{"At75TheSteepFactor", supply, branch, {0.5, 0.5, 75}, 1.3},
        // Below 75°: G = 1 − 0,6·0,5 = 0,7; still H = 0,3: 0,7·1,3.
        TeeCase{"Below75TheAngledFactor", supply, branch, {0.5, 0.5, 74}, 0.91},
        // β² = 2/3 still G = 1; r = 0,75: 1 + 0,3·0,5625.
        TeeCase{"AreaRatioTwoThirdsPlain", supply, branch, {0.5, 2.0 / 3, 90}, 1.16875},
        // G = 1 + 0,3·0,25 = 1,075, r = 0,5/0,7: 1,075·(1 + 0,3·r²).
        TeeCase{"AreaRatioAboveTwoThirds", supply, branch, {0.5, 0.7, 90}, 1.2395408},
        // G = 1 + 0,3·0,16 = 1,048, r = 0,5: 1,048·(1 + 0,3·0,25).
        TeeCase{"LargeBranchSteep", supply, branch, {0.4, 0.8, 90}, 1.1266},
        // G = 1 − 0,6·0,25 = 0,85, H = 0,3, r = 0,5: 0,85·1,075.
        TeeCase{"WideAt60DropsTheCosine", supply, branch, {0.25, 0.5, 60}, 0.91375},
        // Below 60°: H = 1, J = 2: 0,85·(1,25 − cos 59°).
        TeeCase{"WideBelow60KeepsTheCosine", supply, branch, {0.25, 0.5, 59}, 0.6247176},
        // β = 0,663 < 2/3 (β² = 0,44 > 4/9 would not be): r = 1, 1 + 1 − 2·cos 90°.
        TeeCase{"BetaJustBelowTwoThirds", supply, branch, {0.44, 0.44, 90}, 2},
        // β = 0,671 > 2/3: r = 1, 1 + 0,3.
        TeeCase{"BetaJustAboveTwoThirds", supply, branch, {0.45, 0.45, 90}, 1.3},
        // Held at 90° and at 30°: the right-angle worked value, and G = 0,8,
        // r = 0,85333: 0,8·(1 + r² − 2r·cos 30°).
        TeeCase{"AngleAbove90Held", supply, branch, {third, round250Over400, 120}, 1.7281778},
        TeeCase{"AngleBelow30Held", supply, branch, {third, round250Over400, 10}, 0.2001289}),
    caseName);

// M's three cases; the passage may regain pressure.
INSTANTIATE_TEST_SUITE_P(
    SupplyPassage, Tee,
    testing::Values(
        // β² ≤ 0,4: 0,4·0,25.
        TeeCase{"NarrowBranchAtPoint4", supply, passage, {0.5, 0.4, 90}, 0.1},
        // M = 2·(0,8 − 1) = −0,4: −0,4·0,16.
        TeeCase{"WideBranchShareBelowHalf", supply, passage, {0.4, 0.41, 90}, -0.064},
        // M = 2·(0,5 − 1) = −1: −0,0625.
        TeeCase{"WideBranchSmallShare", supply, passage, {0.25, 0.41, 90}, -0.0625},
        // M = 0,3·(1,5 − 1) = 0,15: 0,15·0,5625.
        TeeCase{"WideBranchShareAboveHalf", supply, passage, {0.75, 0.41, 90}, 0.084375}),
    caseName);

// C's three cases, then F through its points and between them (x = β² = 0,5,
// C = 0,55: 0,55·(1 + 1 − 0,5 − F·0,5)).
INSTANTIATE_TEST_SUITE_P(
    ExhaustBranch, Tee,
    testing::Values(
        // C = 1, F = 0, r = 1: 2 − 2·0,65².
        TeeCase{"NarrowBranch", exhaust, branch, {0.35, 0.35, 90}, 1.155},
        // C = 0,9·0,6 = 0,54, r = 1: 0,54·(2 − 2·0,36).
        TeeCase{"WideShareAtPoint4", exhaust, branch, {0.4, 0.4, 90}, 0.6912},
        // C = 0,55, r = 1: 0,55·(2 − 2·0,59²).
        TeeCase{"WideShareAbovePoint4", exhaust, branch, {0.41, 0.41, 90}, 0.71709},
        TeeCase{"At30", exhaust, branch, {0.5, 0.5, 30}, 0.3465},       // F = 1,74
        TeeCase{"At45", exhaust, branch, {0.5, 0.5, 45}, 0.43725},      // F = 1,41
        TeeCase{"At52_5", exhaust, branch, {0.5, 0.5, 52.5}, 0.493625}, // F = 1,205
        TeeCase{"At60", exhaust, branch, {0.5, 0.5, 60}, 0.55},         // F = 1
        TeeCase{"At70", exhaust, branch, {0.5, 0.5, 70}, 0.6416667},    // F = 2/3
        TeeCase{"At90", exhaust, branch, {0.5, 0.5, 90}, 0.825},        // F = 0
        TeeCase{"Below30HeldAt30", exhaust, branch, {0.5, 0.5, 10}, 0.3465},
        TeeCase{"Above90HeldAt90", exhaust, branch, {0.5, 0.5, 135}, 0.825}),
    caseName);

// From 75° on 1,55x − x²; below, 1 − (1 − x)² − F·x²/β² with F held at 1 from
// 60° to 75° (x = β² = 0,5: 0,75 − F·0,5).
INSTANTIATE_TEST_SUITE_P(
    ExhaustPassage, Tee,
    testing::Values(TeeCase{"At75", exhaust, passage, {0.5, 0.5, 75}, 0.525},
                    TeeCase{"JustBelow75", exhaust, passage, {0.5, 0.5, 74.9}, 0.25},
                    TeeCase{"At70HeldAsAt60", exhaust, passage, {0.5, 0.5, 70}, 0.25},
                    TeeCase{"At60", exhaust, passage, {0.5, 0.5, 60}, 0.25},
                    TeeCase{"At52_5", exhaust, passage, {0.5, 0.5, 52.5}, 0.1475},
                    TeeCase{"At45", exhaust, passage, {0.5, 0.5, 45}, 0.045},
                    TeeCase{"At30RegainsPressure", exhaust, passage, {0.5, 0.5, 30}, -0.12},
                    TeeCase{"Below30HeldAt30", exhaust, passage, {0.5, 0.5, 20}, -0.12}),
    caseName);

} // namespace
} // namespace velor::network
