/*
 * Checks the sudden contraction coefficient: each row gives the area ratio F2/F1 as typed text,
 * and the test parses it, computes suddenContractionCoefficient and compares displayText's result
 * with the expected read-out. The rows cover breakpoints, points between them, and ratios outside
 * the table. Below zero the result is held at 0,5, the value at ratio 0. Above 1 it is held at 0,
 * the value at ratio 1.
 */
#include "contraction/sudden_contraction.h"
#include "lookup/number_text.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velor {
namespace {

struct SuddenContractionCase {
    const char* name;
    const char* ratio;
    const char* shown;
};
std::ostream& operator<<(std::ostream& out, const SuddenContractionCase& row) {
    return out << row.name;
}

class SuddenContraction : public testing::TestWithParam<SuddenContractionCase> {};

// From the ratio as typed to the text of the read-out.
TEST_P(SuddenContraction, GivesTheCoefficientRoundedToThreePlaces) {
    // Between breakpoints the result is interpolated. For example, 0,05 gives 0,475, which lies on
    // the straight line from 0,5 at 0 towards 0,35 at 0,3.
    EXPECT_EQ(displayText(suddenContractionCoefficient(parseNumber(GetParam().ratio))),
              GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Breakpoints, SuddenContraction,
                         testing::Values(SuddenContractionCase{"StartValue", "0", "0,5"},
                                         SuddenContractionCase{"Inner", "0,3", "0,35"},
                                         SuddenContractionCase{"BeforeTheGap", "0,8", "0,1"},
                                         SuddenContractionCase{"Last", "1", "0"}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(BetweenBreakpoints, SuddenContraction,
                         testing::Values(SuddenContractionCase{"FirstInterval", "0,05", "0,475"},
                                         SuddenContractionCase{"Middle", "0,25", "0,375"},
                                         SuddenContractionCase{"OffCentre", "0,33", "0,335"},
                                         // No breakpoint at 0,9: halfway from 0,8 to 1.
                                         SuddenContractionCase{"LastIntervalMiddle", "0,9", "0,05"},
                                         SuddenContractionCase{"LastIntervalQuarter", "0,85",
                                                               "0,075"}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(OutsideTheTable, SuddenContraction,
                         testing::Values(SuddenContractionCase{"Negative", "-1", "0,5"},
                                         SuddenContractionCase{"JustAbove1", "1,2", "0"},
                                         SuddenContractionCase{"FarAbove1", "1E300", "0"}),
                         caseName);

} // namespace
} // namespace velor
