/*
 * GoogleTest parameterized cases that run a typed ratio through parseNumber,
 * suddenExpansionCoefficient and displayText, and compare the result with the expected read-out
 * text. Three instantiations cover the table's breakpoints, points between them, and ratios
 * outside the table. Each row is named through caseName.
 */
#include "expansion/sudden_expansion.h"
#include "lookup/number_text.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velor {
namespace {

// name becomes the test's name; ratio is the text as typed; shown is the expected read-out.
struct SuddenExpansionCase {
    const char* name;
    const char* ratio;
    const char* shown;
};
// This lets GoogleTest print a row by its name alone in failure output.
std::ostream& operator<<(std::ostream& out, const SuddenExpansionCase& row) {
    return out << row.name;
}

class SuddenExpansion : public testing::TestWithParam<SuddenExpansionCase> {};

// From the text as typed to the text of the read-out.
TEST_P(SuddenExpansion, GivesTheRoundedCoefficient) {
    EXPECT_EQ(displayText(suddenExpansionCoefficient(parseNumber(GetParam().ratio))),
              GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Breakpoints, SuddenExpansion,
                         testing::Values(SuddenExpansionCase{"StartValue", "0", "1"},
                                         SuddenExpansionCase{"Tenth", "0,1", "0,81"},
                                         // The table holds 0.5 here, not (1 - 0.3)^2 = 0.49.
                                         SuddenExpansionCase{"TableValueAt03", "0,3", "0,5"},
                                         SuddenExpansionCase{"LastBeforeTheGap", "0,8", "0,04"},
                                         SuddenExpansionCase{"LastBreakpoint", "1", "0"}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(
    BetweenBreakpoints, SuddenExpansion,
    testing::Values(SuddenExpansionCase{"FirstIntervals", "0,15", "0,725"},
                    SuddenExpansionCase{"IntoTheOddBreakpoint", "0,25", "0,57"},
                    // 0.4538 rounded to three places.
                    SuddenExpansionCase{"RoundedToThreePlaces", "0,333", "0,454"},
                    SuddenExpansionCase{"TypedBetweenItems", "0,35", "0,43"},
                    // No breakpoint at 0.9: halfway from 0.8 to 1.
                    SuddenExpansionCase{"LastIntervalMiddle", "0,9", "0,02"},
                    SuddenExpansionCase{"LastIntervalQuarter", "0,85", "0,03"}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    OutsideTheTable, SuddenExpansion,
    testing::Values(SuddenExpansionCase{"NegativeHeldAtZero", "-0,5", "1"},
                    // The first section the larger: held at 1, never read past the table.
                    SuddenExpansionCase{"AboveOneHeldAtOne", "1,5", "0"},
                    SuddenExpansionCase{"JustAboveOne", "1,0001", "0"},
                    SuddenExpansionCase{"HugeHeldAtOne", "1E300", "0"}),
    caseName);

} // namespace
} // namespace velor
