/*
 * Feeds confusorCoefficient with the angle and the relative length, both parsed from typed texts,
 * and compares the text displayText makes of the result. The cases fall into four groups: list
 * items, exact grid cells, points between breakpoints, and relative lengths past the last row.
 * Inputs outside the table clamp to its edge cells.
 */
#include "contraction/confusor.h"
#include "lookup/number_text.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velor {
namespace {

// From the two texts as typed to the text of the read-out.
std::string confusorReadout(const char* angle, const char* relativeLength) {
    // parseNumber reads the texts as typed, with the decimal comma, as the window does.
    return displayText(confusorCoefficient(parseNumber(angle), parseNumber(relativeLength)));
}

struct ConfusorCase {
    const char* name;
    const char* angle;
    const char* relativeLength;
    const char* shown;
};
std::ostream& operator<<(std::ostream& out, const ConfusorCase& row) {
    return out << row.name;
}

class Confusor : public testing::TestWithParam<ConfusorCase> {};

TEST_P(Confusor, GivesTheRoundedCoefficient) {
    EXPECT_EQ(confusorReadout(GetParam().angle, GetParam().relativeLength), GetParam().shown);
}

// Out-of-range inputs clamp to the table's edges: angle 0 gives the first cell's 0,41, 90 gives
// the 40° value 0,24, and a negative ratio reads as the first row.
INSTANTIATE_TEST_SUITE_P(
    ListItems, Confusor,
    testing::Values(ConfusorCase{"StartValuesClampToFirstCell", "0", "0", "0,41"},
                    ConfusorCase{"Angle20", "20", "0", "0,34"},
                    ConfusorCase{"Angle30", "30", "0", "0,27"},
                    ConfusorCase{"Angle90ClampsTo40", "90", "0", "0,24"},
                    ConfusorCase{"LongConfusor", "20", "1,25", "0,1"},
                    ConfusorCase{"LongestListed", "0", "3,5", "0,1"},
                    ConfusorCase{"NegativeRatioClampsToFirstRow", "20", "-1", "0,34"}),
    caseName);

// At exact breakpoints, the grid value is shown with no interpolation.
INSTANTIATE_TEST_SUITE_P(GridCells, Confusor,
                         testing::Values(ConfusorCase{"LastCell", "40", "0,6", "0,13"},
                                         ConfusorCase{"LastRow", "30", "0,6", "0,15"},
                                         ConfusorCase{"MiddleRow", "10", "0,15", "0,39"}),
                         caseName);

// Between breakpoints the value is interpolated, along one axis or both.
INSTANTIATE_TEST_SUITE_P(
    BetweenBreakpoints, Confusor,
    testing::Values(ConfusorCase{"AlongTheAngle", "15", "0,1", "0,375"},
                    ConfusorCase{"BothAxes", "25", "0,125", "0,28"},
                    ConfusorCase{"UpperRows", "35", "0,375", "0,17"},
                    // 0.33249..., kept as 0,3325 and only then rounded to 0,333.
                    ConfusorCase{"RoundedTwice", "12,5", "0,3", "0,333"}),
    caseName);

// A relative length above 0,6, the last row, gives 0,1 whatever the angle, even 500 or −5.
INSTANTIATE_TEST_SUITE_P(FixedAboveLastRow, Confusor,
                         testing::Values(ConfusorCase{"HugeAngle", "500", "0,61", "0,1"},
                                         ConfusorCase{"NegativeAngle", "-5", "1,25", "0,1"},
                                         ConfusorCase{"TypedLongest", "45", "3,5", "0,1"}),
                         caseName);

} // namespace
} // namespace velor
