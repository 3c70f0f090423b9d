#include "expansion/diffuser.h"
#include "lookup/number_text.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velor {
namespace {

constexpr auto round = DiffuserSection::Round;
constexpr auto rectangular = DiffuserSection::Rectangular;

struct DiffuserCase {
    const char* name;
    DiffuserSection section;
    const char* angle;
    const char* ratio;
    const char* shown;
};
std::ostream& operator<<(std::ostream& out, const DiffuserCase& row) {
    return out << row.name;
}

class Diffuser : public testing::TestWithParam<DiffuserCase> {};

// From the two texts as typed to the text of the read-out.
TEST_P(Diffuser, GivesTheRoundedCoefficient) {
    const DiffuserCase& row = GetParam();
    EXPECT_EQ(displayText(
                  diffuserCoefficient(row.section, parseNumber(row.angle), parseNumber(row.ratio))),
              row.shown);
}

INSTANTIATE_TEST_SUITE_P(
    GridCells, Diffuser,
    testing::Values(DiffuserCase{"RoundFirstCell", round, "10", "0,2", "0,12"},
                    DiffuserCase{"RoundLastCell", round, "40", "0,6", "0,17"},
                    DiffuserCase{"RoundInner", round, "24", "0,4", "0,19"},
                    DiffuserCase{"RectangularFirstCell", rectangular, "10", "0,2", "0,14"},
                    DiffuserCase{"RectangularInner", rectangular, "28", "0,3", "0,38"},
                    // 18 is a breakpoint of the rectangular table only.
                    DiffuserCase{"RoundBetween16And20", round, "18", "0,2", "0,22"},
                    DiffuserCase{"RectangularAt18", rectangular, "18", "0,2", "0,28"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Clamped, Diffuser,
    testing::Values(DiffuserCase{"StartValuesAngleUpTo10", round, "5", "0,2", "0,12"},
                    DiffuserCase{"BothBelowTheTable", round, "45", "0,1", "0,61"},
                    DiffuserCase{"RectangularBothAtLastEnds", rectangular, "50", "0,6", "0,19"},
                    DiffuserCase{"RectangularSmallAngleLargeRatio", rectangular, "8", "0,7",
                                 "0,05"},
                    DiffuserCase{"NegativeInputsToFirstCell", rectangular, "-20", "-1", "0,14"},
                    DiffuserCase{"HugeInputsToLastCell", round, "1E300", "1E300", "0,17"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    BetweenBreakpoints, Diffuser,
    testing::Values(DiffuserCase{"HalfwayAlongTheAngle", round, "15", "0,2", "0,18"},
                    // A sixth of the way from 24 to 30 on the row 0.25.
                    DiffuserCase{"AngleOnlyOnARow", round, "25", "0,25", "0,295"},
                    // 0.4 of the way from 0.2 to 0.25 in the column 14.
                    DiffuserCase{"RatioOnlyInAColumn", round, "14", "0,22", "0,162"},
                    // 0.213125, kept as 0,2131, shown as 0,213.
                    DiffuserCase{"BothAxes", rectangular, "35", "0,55", "0,213"}),
    caseName);

// The second rounding works on the four-place value: rounding the interpolated
// value to three places at once would show the neighbour.
INSTANTIATE_TEST_SUITE_P(RoundedTwice, Diffuser,
                         testing::Values(
                             // 0.0894999..., kept as 0,0895, then 0,09 (once: 0,089).
                             DiffuserCase{"UpThroughTheFourPlaceTie", round, "10", "0,305", "0,09"},
                             // 0.0785000...1, kept as 0,0785, then to the even 0,078 (once: 0,079).
                             DiffuserCase{"DownToEvenAfterFourPlaces", round, "10,5", "0,42",
                                          "0,078"}),
                         caseName);

} // namespace
} // namespace velor
