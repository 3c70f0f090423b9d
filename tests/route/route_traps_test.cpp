#include "route/route_run.h"
#include "support/case_name.h"
#include "support/route_run_over.h"
#include "support/written_route.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// The mistakes engineers make in route files, each of which once gave a
// plausible figure without a word: now the row says what it doubts, or fails
// saying why, and the status tells.

namespace velor::route {
namespace {

constexpr const char* header = "element;flow;size;size2;length;angle;n;radius;c;shape;zeta\n";

struct TrapCase {
    const char* name;
    std::string rows; // under the header; the last row is the one looked at
    const char* coefficient;
    const char* loss;
    const char* error;
    const char* warning;
    cli::ExitStatus status;
};
std::ostream& operator<<(std::ostream& out, const TrapCase& row) {
    return out << row.name;
}

class Trap : public testing::TestWithParam<TrapCase> {};

TEST_P(Trap, IsToldInTheRow) {
    const TrapCase& trap = GetParam();
    const RouteRunOver ran = runRouteOver(header + trap.rows);
    const WrittenRoute output(ran.out);
    const auto row = output.row(output.rowCount());
    EXPECT_EQ(row.at("coefficient"), trap.coefficient);
    EXPECT_EQ(row.at("loss"), trap.loss);
    EXPECT_EQ(row.at("error"), trap.error);
    EXPECT_EQ(row.at("warning"), trap.warning);
    EXPECT_EQ(ran.status, trap.status);
}

// Figures: v = L/(3600·F), Pд = 1,2·v²/2, loss = ζ·Pд, worked out by hand.
INSTANTIATE_TEST_SUITE_P(
    FlowAndSectionCarriedDown, Trap,
    testing::Values(
        // 1200 m³/h in Ø200: v 10,61, Pд 67,55; the bend's 0,21 gives 14,18 Pa.
        TrapCase{"BendTakesFlowAndSizeOfTheDuctAbove", "duct;1200;200;;5\nbend;;;;;90;1\n", "0,21",
                 "14,18", "", "", cli::AllWorkedOut},
        // After the confusor the air is in its size2, Ø100: v 42,44, Pд 1080,76.
        TrapCase{"ElbowAfterATransitionTakesItsSize2",
                 "duct;1200;200;;5\nconfusor;;200;100;0,5\nelbow;;;;;90\n", "1,2", "1296,91", "",
                 "скорость 42,44 м/с больше 40 м/с: проверьте flow (м³/ч) и size (мм)",
                 cli::AllWorkedOut},
        // The carried 400x200 gives C 0,9 to the elbow: 1,08 over Pд 10,42.
        TrapCase{"CarriedRectangleGivesC", "duct;1200;400x200;;5\nelbow;;;;;90\n", "1,08", "11,25",
                 "", "", cli::AllWorkedOut},
        // A C of the row's own stays; the carried section gives the velocity only.
        TrapCase{"TypedCKeepsItsCoefficient", "duct;1200;400x200;;5\nelbow;;;;;90;;;1\n", "1,2",
                 "12,5", "", "", cli::AllWorkedOut},
        // A duct without its size stays in the section above: 3,5 m of Ø200
        // at 1200 m³/h lose as the 5 m above do, per metre.
        TrapCase{"DuctTakesTheSizeAbove", "duct;1200;200;;5\nbend;;;;;90;1\nduct;;;;3,5\n", "",
                 "23,02", "", "", cli::AllWorkedOut},
        // A confusor given its angle and n only enters in the section above.
        TrapCase{"TransitionEntersInTheSizeAbove", "duct;1200;200;;5\nconfusor;;;;;30;1\n", "0,1",
                 "6,75", "", "", cli::AllWorkedOut},
        TrapCase{"NoFlowAnywhere", "bend;;200;;;90;1\n", "0,21", "", "",
                 "потери не посчитаны: нет flow", cli::SomeRowsNotWorkedOut},
        TrapCase{"NoSectionAnywhere", "bend;1200;;;;90;1\n", "0,21", "", "",
                 "потери не посчитаны: нет size", cli::SomeRowsNotWorkedOut}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    SlipsOfUnitsAndColumns, Trap,
    testing::Values(
        TrapCase{"Size2OnABend", "bend;1200;315;200;;90;1\n", "", "",
                 "size2 «200»: size2 задаётся только у переходов (confusor, diffuser, contraction, "
                 "expansion, inlet-confusor); сечение этого элемента — size",
                 "", cli::SomeRowsNotWorkedOut},
        TrapCase{"Size2OnADuct", "duct;1200;315;200;5\n", "", "",
                 "size2 «200»: size2 задаётся только у переходов (confusor, diffuser, contraction, "
                 "expansion, inlet-confusor); сечение этого элемента — size",
                 "", cli::SomeRowsNotWorkedOut},
        // 1200 m³/h in Ø200 lose 6,578 Pa a metre: 250 m of it are 1644,6 Pa.
        TrapCase{"LengthInCentimetres", "duct;1200;200;;250\n", "", "1644,39", "",
                 "length = 250: участок длиннее 100 м; длина задаётся в м, а не в см или мм",
                 cli::AllWorkedOut},
        TrapCase{"ZetaAsAPercentage", "other;1200;200;;;;;;;;250\n", "250", "16886,86", "",
                 "zeta = 250 больше 30: К.М.С. задаётся числом, а не в процентах",
                 cli::AllWorkedOut}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    SectionsTheWrongWayRound, Trap,
    testing::Values(
        TrapCase{"ExpansionThatNarrows", "expansion;1200;315;200\n", "", "",
                 "сечение на выходе меньше, чем на входе: это сужение (contraction), а не "
                 "расширение",
                 "", cli::SomeRowsNotWorkedOut},
        TrapCase{"ContractionThatWidens", "contraction;1200;200;315\n", "", "",
                 "сечение на выходе больше, чем на входе: это расширение (expansion), а не сужение",
                 "", cli::SomeRowsNotWorkedOut},
        TrapCase{"ContractionRatioAboveOne", "contraction;;;;;;2,5\n", "", "",
                 "n = 2,5 больше 1: F2/F1 сужения — меньшее сечение к большему; n > 1 — это "
                 "расширение (expansion)",
                 "", cli::SomeRowsNotWorkedOut},
        TrapCase{"ConfusorThatWidens", "confusor;1200;100;200;0,5\n", "", "",
                 "сечение на выходе больше, чем на входе: это расширение (diffuser), а не сужение",
                 "", cli::SomeRowsNotWorkedOut},
        TrapCase{"DiffuserThatNarrows", "diffuser;1200;200;100;0,5\n", "", "",
                 "сечение на выходе меньше, чем на входе: это сужение (confusor), а не расширение",
                 "", cli::SomeRowsNotWorkedOut}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    ValuesOutsideTheTables, Trap,
    testing::Values(
        // A radius of 300 mm typed as 300 m: R/Dэкв 1500 takes the wide row.
        TrapCase{"BendRadiusInMillimetres", "bend;1200;200;;;90;;300\n", "0,15", "10,13", "",
                 "R/Dэкв = 1500 вне 0,5…10, где таблица отвода описывает фасонную часть; radius "
                 "задаётся в м",
                 cli::AllWorkedOut},
        TrapCase{"AngleInRadians", "bend;1200;200;;;1,57;1\n", "0,06", "4,05", "",
                 "angle = 1,57 вне таблицы (20…180): взято крайнее значение; angle задаётся в "
                 "градусах",
                 cli::AllWorkedOut},
        // Inside the elbow's table, but no elbow turns by 1,57°.
        TrapCase{"ElbowAngleInRadians", "elbow;1200;200;;;1,57\n", "0,01", "0,68", "",
                 "angle = 1,57: поворот меньше 5°; angle задаётся в градусах, а не в радианах",
                 cli::AllWorkedOut},
        TrapCase{"ZElbowOffsetInMillimetres", "z-elbow;1200;200;;320\n", "2,45", "165,49", "",
                 "l/b = 1600 вне таблицы (0…10): взято крайнее значение; length задаётся в м, "
                 "size — в мм",
                 cli::AllWorkedOut},
        // 200 into 400 over 10 m: an angle of 1,146°, held at 10°.
        TrapCase{"DiffuserLengthTooLong", "diffuser;1200;200;400;10\n", "0,1", "6,75", "",
                 "angle = 1,146 вне таблицы (10…40): взято крайнее значение; получено из size, "
                 "size2 (мм) и length (м) или angle",
                 cli::AllWorkedOut},
        TrapCase{"BendOfRadiusZero", "bend;1200;200;;;90;0\n", "0,21", "14,18", "",
                 "R/Dэкв = 0 вне 0,5…10, где таблица отвода описывает фасонную часть; R/Dэкв 0 — "
                 "это колено (elbow), а не отвод",
                 cli::AllWorkedOut}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    UnitMistakes, Trap,
    testing::Values(
        TrapCase{"FlowInCubicMetresPerSecond", "duct;0,33;200;;5\n", "", "0", "",
                 "flow = 0,33 меньше 1 м³/ч: расход задаётся в м³/ч, а не в м³/с; скорость 0,0029 "
                 "м/с меньше 0,1 м/с: проверьте flow (м³/ч, а не м³/с) и size (мм)",
                 cli::AllWorkedOut},
        TrapCase{"SizeInMetres", "duct;1200;0,2;;5\n", "", "",
                 "size «0,2»: сечение задаётся в мм, например 200 или 400x200", "",
                 cli::SomeRowsNotWorkedOut},
        // 100 m³/h in Ø40: v 22,105, Pд 293,17.
        TrapCase{"SizeInCentimetres", "other;100;40;;;;;;;;1\n", "1", "293,17", "",
                 "size = 40 мм: сторона меньше 50 мм; сечение задаётся в мм, а не в см или м",
                 cli::AllWorkedOut},
        TrapCase{"DuctOfSizeZero", "duct;1200;0;;5\n", "", "",
                 "size «0»: размер должен быть больше нуля", "", cli::SomeRowsNotWorkedOut}),
    caseName);

// A given column is used or the row fails: never passed over.
INSTANTIATE_TEST_SUITE_P(
    ShapeAndC, Trap,
    testing::Values(TrapCase{"RectangularElbowWithoutItsSides", "elbow;1200;;;;90;;;;rect\n", "",
                             "",
                             "shape rect: для прямоугольного сечения нужен size (a×b, мм) или c",
                             "", cli::SomeRowsNotWorkedOut},
                    TrapCase{"ShapeAgainstSize", "elbow;1200;400x200;;;90;;;;round\n", "", "",
                             "shape «round», а size «400x200» — прямоугольное сечение", "",
                             cli::SomeRowsNotWorkedOut},
                    TrapCase{"COfARoundSection", "elbow;1200;200;;;90;;;1,1\n", "", "",
                             "c задан, а сечение size круглое: у круглого сечения C = 1", "",
                             cli::SomeRowsNotWorkedOut},
                    // The window's bend: its sides give C; a typed one is said to be passed over.
                    TrapCase{"BendCFromItsSides", "bend;1200;400x200;;;90;1;;1,2\n", "0,189",
                             "1,97", "", "c не учтён: C отвода берётся из сторон size",
                             cli::AllWorkedOut}),
    caseName);

TEST(Trap, TheSummaryCountsEachKind) {
    const RouteRunOver ran =
        runRouteOver(std::string(header) + "duct;1200;200;;5\nbend;;;;;1,57;1\nexpansion;;315;200\n"
                                           "contraction;;;;;;0,5\nbend;;;;;90;1\n");
    EXPECT_EQ(ran.summary.rows, 5);
    EXPECT_EQ(ran.summary.failed, 1);
    // The contraction enters in the section above, but gives none to leave
    // in: the bend after it has none.
    EXPECT_EQ(ran.summary.notCounted, 1);
    EXPECT_EQ(ran.summary.warned, 2);
}

// A field beyond the header belongs to no column: not to one the header
// lacks, whose flow the rows below would then take.
TEST(Trap, AFieldBeyondTheHeaderIsNoMissingColumn) {
    const RouteRunOver ran = runRouteOver("element;size;zeta\n"
                                          "other;200;1;1200\n"
                                          "other;200;1\n");
    const WrittenRoute output(ran.out);
    EXPECT_EQ(output.row(1).at("error"), "в строке 4 полей, а в заголовке 3");
    EXPECT_EQ(output.row(2).at("loss"), "");
    EXPECT_EQ(output.row(2).at("warning"), "потери не посчитаны: нет flow");
}

} // namespace
} // namespace velor::route
