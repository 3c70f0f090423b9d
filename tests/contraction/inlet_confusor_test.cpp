/*
 * Checks the inlet confusor coefficient through parameterised rows. Each row gives a mounting plus
 * the angle and relative length as typed text. The test parses both texts with parseNumber,
 * computes inletConfusorCoefficient and compares displayText's result with the expected read-out.
 * The suites group rows into start values, grid cells, points between breakpoints, and inputs
 * outside the table, which come back held at the table's edges.
 */
#include "contraction/inlet_confusor.h"
#include "lookup/number_text.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velor {
namespace {

// Numbers are kept as typed text with a comma decimal separator, so each row tests parsing as well
// as the lookup.
struct InletConfusorCase {
    const char* name;
    InletMounting mounting;
    const char* angle;
    const char* relativeLength;
    const char* shown;
};
// Only the name is printed, which keeps gtest's failure messages and caseName's labels short.
std::ostream& operator<<(std::ostream& out, const InletConfusorCase& row) {
    return out << row.name;
}

constexpr InletMounting flush = InletMounting::Flush;
// "standing" is the alias for the free mounting.
constexpr InletMounting standing = InletMounting::Free;

class InletConfusor : public testing::TestWithParam<InletConfusorCase> {};

// From the mounting and the two texts as typed to the text of the read-out.
TEST_P(InletConfusor, GivesTheCoefficientRoundedToFourPlaces) {
    const InletConfusorCase& row = GetParam();
    EXPECT_EQ(displayText(inletConfusorCoefficient(row.mounting, parseNumber(row.angle),
                                                   parseNumber(row.relativeLength))),
              row.shown);
}

INSTANTIATE_TEST_SUITE_P(StartValues, InletConfusor,
                         testing::Values(InletConfusorCase{"Flush", flush, "0", "0", "0,5"},
                                         InletConfusorCase{"Free", standing, "0", "0", "1"},
                                         InletConfusorCase{"RatioZeroIsTheFirstRow", standing, "10",
                                                           "0", "0,82"}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(
    GridCells, InletConfusor,
    testing::Values(InletConfusorCase{"FlushInner", flush, "45", "0,25", "0,13"},
                    InletConfusorCase{"FreeLastRow", standing, "60", "1", "0,1"},
                    InletConfusorCase{"FlushLastRowSecondColumn", flush, "10", "1", "0,27"},
                    InletConfusorCase{"FreeLastColumn", standing, "180", "0,6", "0,5"},
                    InletConfusorCase{"FreeBeforeLastColumn", standing, "150", "0,25", "0,38"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    BetweenBreakpoints, InletConfusor,
    testing::Values(InletConfusorCase{"FreeAlongTheAngle", standing, "20", "0,1", "0,685"},
                    InletConfusorCase{"FlushAlongTheAngle", flush, "20", "0,1", "0,325"},
                    InletConfusorCase{"FreeBothAxes", standing, "100", "0,4", "0,2138"},
                    InletConfusorCase{"FlushBothAxes", flush, "75", "0,8", "0,155"},
                    InletConfusorCase{"FreeNearTheLastColumn", standing, "165", "0,3", "0,4393"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    ClampedIntoTheTable, InletConfusor,
    testing::Values(InletConfusorCase{"AngleAbove180", flush, "200", "0,25", "0,5"},
                    InletConfusorCase{"BothAboveTheTable", standing, "200", "2", "0,5"},
                    InletConfusorCase{"RatioAbove1", flush, "45", "2", "0,09"},
                    InletConfusorCase{"NegativeAngle", standing, "-30", "0,6", "1"},
                    InletConfusorCase{"RatioBelowFirstRow", standing, "30", "0,05", "0,55"},
                    InletConfusorCase{"NegativeRatioBetweenAngles", flush, "20", "-3", "0,325"}),
    caseName);

} // namespace
} // namespace velor
