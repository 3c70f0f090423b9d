/*
 * Exercises workOut on rows built from column texts, checking five things. The first is the
 * figures that figureTextsOf formats for ducts, fittings, devices and warm air. The second is each
 * element's coefficient and the values it was derived from. The third is the air that airAt and
 * airOf give. The fourth is the Russian message for each missing or bad input. rowOf builds a row
 * from an element text and column name/text pairs. Each suite compares against figures worked out
 * independently by the formulas stated above it, using default Settings.
 */
#include "duct/columns.h"
#include "duct/row.h"
#include "duct/row_error.h"
#include "duct/row_figures_text.h"
#include "lookup/failures.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velor::duct {
namespace {

// A row by its columns: "flow=1200" and so on.
RowTexts rowOf(const char* element,
               std::initializer_list<std::pair<const char*, const char*>> columns) {
    // Columns not listed keep RowTexts' default texts, so a case names only the inputs it gives.
    RowTexts texts;
    texts.element = element;
    // Each name is looked up with inputColumnNamed and its value() taken, so every column a case
    // names must be a known input column; the text is then written into that column's slot.
    for (const auto& [name, text] : columns)
        columnText(texts, inputColumnNamed(name).value()) = text;
    return texts;
}

// expected holds six texts in FigureTexts order: coefficient, velocity, dynamic pressure, friction
// factor, friction and loss. An empty text means the figure is not shown, as for a duct's
// coefficient or the friction factor of air at rest.
struct FiguresCase {
    const char* name;
    RowTexts row;
    FigureTexts expected;
};
// Prints only the case name, so gtest never dumps the RowTexts and FigureTexts of a failing row.
std::ostream& operator<<(std::ostream& out, const FiguresCase& row) {
    return out << row.name;
}

class Figures : public testing::TestWithParam<FiguresCase> {};

// Each figure is compared on its own, so a failure names the one figure that differs. Round duct
// 200 at 1200 m³/h: F = π·0,2²/4 = 0,031416 m², v = 1200/(3600·0,031416) = 10,61 m/s, Pд =
// 1,2·10,61²/2 = 67,55 Pa, and the loss over 5 m is 6,578·5 = 32,89. For a fitting the loss is
// ζ·Pд of the narrow section, for example 0,21·67,55 = 14,18 for the bend and 0,1·1080,76 = 108,08
// for the confusor.
TEST_P(Figures, AsWritten) {
    // workOut takes default Settings, so every figure depends on the row's texts alone;
    // figureTextsOf then turns the result into the texts a user sees, with comma decimals.
    const FigureTexts shown = figureTextsOf(workOut(GetParam().row, Settings{}));
    const FigureTexts& expected = GetParam().expected;
    EXPECT_EQ(shown.coefficient, expected.coefficient);
    EXPECT_EQ(shown.velocity, expected.velocity);
    EXPECT_EQ(shown.dynamicPressure, expected.dynamicPressure);
    EXPECT_EQ(shown.frictionFactor, expected.frictionFactor);
    EXPECT_EQ(shown.friction, expected.friction);
    EXPECT_EQ(shown.loss, expected.loss);
}

// Independently worked out: v = L/(3600·F), Pд = 1,2·v²/2, Altshul's λ with
// Kэ = 0,1 mm, ν = 15,06·10⁻⁶ m²/s, R = λ/d·Pд.
INSTANTIATE_TEST_SUITE_P(
    Ducts, Figures,
    testing::Values(
        FiguresCase{"Round",
                    rowOf("duct", {{"flow", "1200"}, {"size", "200"}, {"length", "5"}}),
                    {"", "10,61", "67,55", "0,0195", "6,578", "32,89"}},
        FiguresCase{"Rectangular",
                    rowOf("duct", {{"flow", "2000"}, {"size", "400x200"}, {"length", "10"}}),
                    {"", "6,94", "28,94", "0,0192", "2,083", "20,83"}},
        // Re = 1174: laminar, λ = 64/Re.
        FiguresCase{"Laminar",
                    rowOf("duct", {{"flow", "5"}, {"size", "100"}, {"length", "3"}}),
                    {"", "0,18", "0,02", "0,0545", "0,01", "0,03"}},
        FiguresCase{"AirAtRest",
                    rowOf("duct", {{"flow", "0"}, {"size", "100"}, {"length", "3"}}),
                    {"", "0", "0", "", "0", "0"}},
        // A rougher wall: 0,11·(1/200 + 68/Re)^0,25.
        FiguresCase{
            "RowRoughness",
            rowOf("duct", {{"flow", "1200"}, {"size", "200"}, {"length", "5"}, {"roughness", "1"}}),
            {"", "10,61", "67,55", "0,0299", "10,109", "50,55"}},
        FiguresCase{"DecimalPoints",
                    rowOf("duct", {{"flow", "1200.0"}, {"size", "200.0"}, {"length", "2.5"}}),
                    {"", "10,61", "67,55", "0,0195", "6,578", "16,44"}}),
    caseName);

// The loss of a fitting refers to the narrow section of a transition.
INSTANTIATE_TEST_SUITE_P(
    Fittings, Figures,
    testing::Values(
        FiguresCase{"ConfusorBySections",
                    rowOf("confusor",
                          {{"flow", "1200"}, {"size", "200"}, {"size2", "100"}, {"length", "0,5"}}),
                    {"0,1", "42,44", "1080,76", "", "", "108,08"}},
        FiguresCase{"DiffuserNarrowEndIsTheFirst",
                    rowOf("diffuser",
                          {{"flow", "1200"}, {"size", "100"}, {"size2", "200"}, {"length", "0,5"}}),
                    {"0,114", "42,44", "1080,76", "", "", "123,21"}},
        FiguresCase{"BendOfItsDuct",
                    rowOf("bend", {{"flow", "1200"}, {"size", "200"}, {"angle", "90"}, {"n", "1"}}),
                    {"0,21", "10,61", "67,55", "", "", "14,18"}},
        FiguresCase{"WithoutFlowOnlyTheCoefficient",
                    rowOf("confusor", {{"angle", "30"}, {"n", "0,5"}}),
                    {"0,166", "", "", "", "", ""}},
        FiguresCase{"OtherTakesItsZeta",
                    rowOf("other", {{"flow", "1200"}, {"size", "200"}, {"zeta", "1.5"}}),
                    {"1,5", "10,61", "67,55", "", "", "101,32"}}),
    caseName);

// Equipment from a catalogue: its loss is its dp; ζ = dp/Pд = 150/67,547 where
// the air's velocity is known.
INSTANTIATE_TEST_SUITE_P(
    Devices, Figures,
    testing::Values(FiguresCase{"DeviceOfItsDuct",
                                rowOf("device", {{"flow", "1200"}, {"size", "200"}, {"dp", "150"}}),
                                {"2,221", "10,61", "67,55", "", "", "150"}},
                    FiguresCase{"DeviceWithoutFlowStillLoses",
                                rowOf("device", {{"dp", "150"}}),
                                {"", "", "", "", "", "150"}},
                    FiguresCase{"DeviceInAirAtRest",
                                rowOf("device", {{"flow", "0"}, {"size", "200"}, {"dp", "20"}}),
                                {"", "0", "0", "", "", "20"}}),
    caseName);

// Air of a row's own temperature: at 60 °C ρ = 353,1/333,15 = 1,05988 and
// μ = 1,716·10⁻⁵·(333,15/273,15)^1,5·383,55/443,55 = 1,99873·10⁻⁵, so
// ν = 1,88580·10⁻⁵; v 10,61 gives Pд = 59,66, Re 112 528, λ 0,0201 and R 5,982.
INSTANTIATE_TEST_SUITE_P(
    WarmAir, Figures,
    testing::Values(FiguresCase{
        "DuctAt60Degrees",
        rowOf("duct", {{"flow", "1200"}, {"size", "200"}, {"length", "5"}, {"temperature", "60"}}),
        {"", "10,61", "59,66", "0,0201", "5,982", "29,91"}}),
    caseName);

// By the row test's formula, ρ = 353,1/293,15 = 1,2045 at 20 °C. The viscosity is checked to
// 5·10⁻⁹ against 15,05·10⁻⁶, not against the 15,06·10⁻⁶ of the duct figures.
TEST(Air, AtTwentyDegrees) {
    const Air air = airAt(20);
    EXPECT_NEAR(air.density, 1.2045, 5e-5);
    EXPECT_NEAR(air.viscosity, 15.05e-6, 5e-9);
}

// The given density of 1,3 wins exactly over the 60 °C density. Yet the viscosity stays
// 1,88580·10⁻⁵, the warm-air case's value, so it follows the temperature and not the overriding
// density. With no temperature, airOf gives Settings' own default viscosity.
TEST(Air, OptionsWinOverATemperature) {
    Settings settings;
    settings.air.density = 1.3;
    // densityGiven marks the density in settings.air as given; the value and the flag are set
    // together here.
    settings.densityGiven = true;
    const Air air = airOf(settings, 60);
    EXPECT_EQ(air.density, 1.3);
    EXPECT_NEAR(air.viscosity, 1.88580e-5, 5e-10);
    EXPECT_EQ(airOf(settings, std::nullopt).viscosity, Settings{}.air.viscosity);
}

// coefficient is the fitting's coefficient as text, and derived lists caption/text pairs in the
// order they are shown. It is empty where the table's own inputs were typed, so nothing needed
// deriving.
struct CoefficientCase {
    const char* name;
    RowTexts row;
    const char* coefficient;
    std::vector<std::pair<std::string, std::string>> derived;
};
std::ostream& operator<<(std::ostream& out, const CoefficientCase& row) {
    return out << row.name;
}

class Coefficient : public testing::TestWithParam<CoefficientCase> {};

// The derived values must come out in the expected order and be equal. The expected values agree
// with simple geometry. For 200 into 100 at angle 30: l = 0,05/tan 15° = 0,1866 m, which over the
// narrow 0,1 m gives n 1,866. With length 0,5 the n is 5, and the angle is 2·atan(0,05/0,5) =
// 11,421°. Likewise 400x200 into round 200 gives F2/F1 = 0,031416/0,08 = 0,393, and a radius of
// 0,5 m on a 200 duct gives R/Dэкв 2,5.
TEST_P(Coefficient, AndWhatItWasDerivedFrom) {
    // Only the fitting part of the worked row is checked here; the flow-based figures are left to
    // the Figures suites.
    const RowFigures figures = workOut(GetParam().row, Settings{});
    EXPECT_EQ(figures.fitting.coefficient, GetParam().coefficient);
    std::vector<std::pair<std::string, std::string>> derived;
    for (const Derived& entry : figures.fitting.derived)
        derived.emplace_back(entry.caption, entry.text);
    EXPECT_EQ(derived, GetParam().derived);
}

// The window gives the same for the same texts (the window tests' own figures).
INSTANTIATE_TEST_SUITE_P(
    Elements, Coefficient,
    testing::Values(
        CoefficientCase{
            "ConfusorTableInputs", rowOf("confusor", {{"angle", "30"}, {"n", "0,5"}}), "0,166", {}},
        CoefficientCase{"ConfusorAngleGiven",
                        rowOf("confusor", {{"size", "200"}, {"size2", "100"}, {"angle", "30"}}),
                        "0,1",
                        {{"Угол альфа, град.", "30"}, {"n=l/D", "1,866"}}},
        CoefficientCase{
            "InletConfusorFlush",
            rowOf("inlet-confusor", {{"size", "200"}, {"size2", "100"}, {"length", "0,5"}}),
            "0,2586",
            {{"Угол альфа, град.", "11,421"}, {"n=l/D", "5"}}},
        CoefficientCase{
            "InletConfusorFree",
            rowOf("inlet-confusor",
                  {{"size", "200"}, {"size2", "100"}, {"length", "0,5"}, {"mounting", "free"}}),
            "0,3165",
            {{"Угол альфа, град.", "11,421"}, {"n=l/D", "5"}}},
        CoefficientCase{"RectangleIntoRound",
                        rowOf("confusor", {{"size", "400x200"}, {"size2", "200"}, {"length", "1"}}),
                        "0,1",
                        {{"Угол альфа, град.", "11,421"}, {"n=l/D", "5"}}},
        CoefficientCase{"DiffuserRoundTable",
                        rowOf("diffuser", {{"size", "200"}, {"size2", "400"}, {"angle", "20"}}),
                        "0,22",
                        {{"Угол альфа, град.", "20"}, {"n=F1/F2", "0,25"}}},
        CoefficientCase{
            "DiffuserBetweenRectangles",
            rowOf("diffuser", {{"size", "200x300"}, {"size2", "400x500"}, {"length", "1"}}),
            "0,124",
            {{"Угол альфа, град.", "11,421"}, {"n=F1/F2", "0,3"}}},
        CoefficientCase{
            "DiffuserRoundIntoRectangleTakesTheRoundTable",
            rowOf("diffuser", {{"size", "200"}, {"size2", "200x300"}, {"length", "0,5"}}),
            "0,063",
            {{"Угол альфа, град.", "11,421"}, {"n=F1/F2", "0,524"}}},
        CoefficientCase{"DiffuserRectangularTableByShape",
                        rowOf("diffuser", {{"angle", "35"}, {"n", "0,55"}, {"shape", "rect"}}),
                        "0,213",
                        {}},
        CoefficientCase{"SuddenContractionBySections",
                        rowOf("contraction", {{"size", "400x200"}, {"size2", "200"}}),
                        "0,303",
                        {{"F2/F1", "0,393"}}},
        CoefficientCase{"SuddenExpansionByRatio", rowOf("expansion", {{"n", "0,3"}}), "0,5", {}},
        CoefficientCase{"BendRoundByRadius",
                        rowOf("bend", {{"size", "200"}, {"angle", "90"}, {"radius", "0,5"}}),
                        "0,15",
                        {{"R/Dэкв", "2,5"}}},
        CoefficientCase{"BendRectangularBySidesAndRadius",
                        rowOf("bend", {{"size", "200x400"}, {"angle", "90"}, {"radius", "0,5"}}),
                        "0,225",
                        {{"коэффициент C", "1,07"}, {"R/Dэкв", "1,875"}}},
        CoefficientCase{
            "BendTypedC", rowOf("bend", {{"angle", "90"}, {"n", "1"}, {"c", "1,2"}}), "0,252", {}},
        CoefficientCase{"ElbowCOfItsSides",
                        rowOf("elbow", {{"size", "400x200"}, {"angle", "90"}}),
                        "1,08",
                        {{"коэффициент C", "0,9"}}},
        CoefficientCase{"ElbowTypedCWinsOverItsSides",
                        rowOf("elbow", {{"size", "400x200"}, {"angle", "90"}, {"c", "1"}}),
                        "1,2",
                        {}},
        CoefficientCase{"ZElbowRectangular",
                        rowOf("z-elbow", {{"size", "400x200"}, {"length", "0,5"}}),
                        "3,2058",
                        {{"коэффициент C", "0,9"}, {"l/b", "2,5"}}},
        CoefficientCase{"ZElbowRoundLengthOverDiameter",
                        rowOf("z-elbow", {{"size", "200"}, {"length", "0,5"}}),
                        "3,562",
                        {{"l/b", "2,5"}}},
        CoefficientCase{"ZElbowTypedRatio", rowOf("z-elbow", {{"n", "2,5"}}), "3,562", {}}),
    caseName);

// message is the exact text failureText gives for whatever the row throws.
struct FailureCase {
    const char* name;
    RowTexts row;
    const char* message;
};
std::ostream& operator<<(std::ostream& out, const FailureCase& row) {
    return out << row.name;
}

class RowFailure : public testing::TestWithParam<FailureCase> {};

// Any std::exception is caught and judged by its text alone, so RowError messages and other
// failures, such as the division by zero of a zero length, are checked the same way.
TEST_P(RowFailure, SaysWhy) {
    try {
        workOut(GetParam().row, Settings{});
        // Reached only when workOut returns, which this suite counts as a failure of its own.
        FAIL() << "no failure";
    } catch (const std::exception& failure) {
        EXPECT_EQ(failureText(failure), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowFailure,
    testing::Values(
        FailureCase{"NoElement", rowOf("", {}), "не задан элемент (столбец element)"},
        FailureCase{"UnknownElement", rowOf("tee", {}), "неизвестный элемент «tee»"},
        FailureCase{"DeviceWithoutDp", rowOf("device", {{"flow", "1200"}}),
                    "не хватает данных: для device нужен dp (Па)"},
        FailureCase{"BelowAbsoluteZero", rowOf("other", {{"zeta", "1"}, {"temperature", "-300"}}),
                    "temperature «-300»: ожидается температура воздуха от -100 до 500 °C"},
        FailureCase{"NegativeFlow",
                    rowOf("duct", {{"flow", "-1"}, {"size", "200"}, {"length", "1"}}),
                    "flow «-1»: не может быть отрицательным"},
        FailureCase{"ZetaReferredToASectionInARoute",
                    rowOf("other", {{"zeta", "0,5"}, {"zeta_section", "3"}}),
                    "zeta_section «3»: ζ, отнесённый к скорости другого участка, — только в сети "
                    "(velor-calc network)"},
        FailureCase{"DuctWithoutLength", rowOf("duct", {{"flow", "1"}, {"size", "200"}}),
                    "не хватает данных: для duct нужны flow, size и length; нет length"},
        FailureCase{"ZeroSizedDuct", rowOf("duct", {{"flow", "1"}, {"size", "0"}, {"length", "1"}}),
                    "size «0»: размер должен быть больше нуля"},
        FailureCase{"SizeInMetres",
                    rowOf("duct", {{"flow", "1"}, {"size", "0,2"}, {"length", "1"}}),
                    "size «0,2»: сечение задаётся в мм, например 200 или 400x200"},
        // What each element needs, named, where the window has a message of its own.
        FailureCase{"ConfusorWithoutInputs", rowOf("confusor", {{"angle", "30"}}),
                    "не хватает данных: для confusor нужны angle и n, или size, size2 и length "
                    "либо angle"},
        FailureCase{"InletConfusorWithoutInputs", rowOf("inlet-confusor", {{"n", "1"}}),
                    "не хватает данных: для inlet-confusor нужны angle и n, или size, size2 и "
                    "length либо angle"},
        FailureCase{"InletConfusorAngleNotANumber",
                    rowOf("inlet-confusor", {{"angle", "x"}, {"n", "1"}}),
                    "angle «x»: ожидается число — угол в градусах"},
        FailureCase{"SuddenContractionWithoutRatio", rowOf("contraction", {}),
                    "не хватает данных: для contraction нужен n (F2/F1) или size и size2"},
        FailureCase{"ZElbowWithoutRatio", rowOf("z-elbow", {}),
                    "не хватает данных: для z-elbow нужен n (l/b), или length и size"},
        FailureCase{"BendWithoutAngle", rowOf("bend", {{"n", "1"}}),
                    "не хватает данных: для bend нужны angle и n (R/Dэкв), или angle, radius и "
                    "size"},
        FailureCase{"BendByRadiusWithoutAngle", rowOf("bend", {{"size", "200"}, {"radius", "0,5"}}),
                    "не хватает данных: для bend нужны angle и n (R/Dэкв), или angle, radius и "
                    "size"},
        FailureCase{"NotANumber", rowOf("confusor", {{"angle", "3O"}, {"n", "1"}}),
                    "angle «3O»: ожидается число — угол в градусах"},
        FailureCase{"ZeroLength",
                    rowOf("confusor", {{"size", "200"}, {"size2", "100"}, {"length", "0"}}),
                    "Floating point division by zero."},
        FailureCase{"SuddenChangeOfAZeroSide",
                    rowOf("expansion", {{"size", "0x100"}, {"size2", "100x100"}}),
                    "size «0x100»: размер должен быть больше нуля"},
        FailureCase{"TransitionWithoutLengthOrAngle",
                    rowOf("confusor", {{"size", "200"}, {"size2", "100"}}),
                    "не хватает данных: для confusor нужны angle и n, или size, size2 и length "
                    "либо angle"},
        // A typed C that is not above zero: the elbows wait for it, silently in the window.
        FailureCase{"ElbowWithoutC", rowOf("elbow", {{"angle", "90"}, {"c", "0"}}),
                    "c: коэффициент C должен быть больше нуля"},
        FailureCase{"ZElbowWithoutC",
                    rowOf("z-elbow", {{"size", "400x200"}, {"length", "0,5"}, {"c", "-1"}}),
                    "c: коэффициент C должен быть больше нуля"},
        FailureCase{"BadShape",
                    rowOf("diffuser", {{"angle", "30"}, {"n", "0,3"}, {"shape", "square"}}),
                    "shape «square»: ожидается round или rect"},
        FailureCase{"BadMounting",
                    rowOf("inlet-confusor", {{"angle", "30"}, {"n", "1"}, {"mounting", "wall"}}),
                    "mounting «wall»: ожидается flush или free"}),
    caseName);

} // namespace
} // namespace velor::duct
