/*
 * Tests how the header cells of a duct table are matched to columns. The suites cover folding a
 * name for comparison, finding input and computed columns by their English or Russian names with
 * an optional unit, suggesting a known name for a mistyped one, and cutting the unit off a
 * heading. Further tests place a whole header into ColumnPlaces and check the diagnostics it
 * raises. Each parameter struct prints as its name, so a failing row is named in the output.
 * Gathered keeps every reported diagnostic so a test can check their count, kind, line and text.
 */
#include "duct/columns.h"
#include "duct/header_columns.h"
#include "support/case_name.h"
#include "table/heading_name.h"
#include "text/name_folding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace velor::duct {
namespace {

// One folding case: the raw text, and the lowercased, space-trimmed form expected back.
struct FoldCase {
    const char* name;
    std::string given;
    std::string folded;
};
std::ostream& operator<<(std::ostream& out, const FoldCase& row) {
    return out << row.name;
}

class Folding : public testing::TestWithParam<FoldCase> {};

// Every case here is short enough to fit, so only the folded text is at issue.
TEST_P(Folding, AsCompared) {
    const text::FoldedName folded(GetParam().given);
    EXPECT_TRUE(folded.fits());
    EXPECT_EQ(folded.text(), GetParam().folded);
}

INSTANTIATE_TEST_SUITE_P(
    Names, Folding,
    testing::Values(FoldCase{"Latin", "Roughness", "roughness"},
                    FoldCase{"CyrillicAlphabet", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
                             "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
                    FoldCase{"SmallStaySmall", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
                             "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
                    FoldCase{"OtherCyrillicCapitals", "ЀЂЃЄЅІЇЈЉЊЋЌЍЎЏ", "ѐђѓєѕіїјљњћќѝўџ"},
                    FoldCase{"Greek", "ΖΛΩΠΑ", "ζλωπα"},
                    FoldCase{"SpacesAround", " \t\u00A0Расход\u202F ", "расход"},
                    FoldCase{"SpacesInside", "Внезапное \u00A0 Сужение", "внезапное сужение"},
                    FoldCase{"OtherBytesAsTheyAre", "Z-Колено №1 ×", "z-колено №1 ×"},
                    FoldCase{"Empty", "", ""}, FoldCase{"OnlySpaces", " \t ", ""}),
    caseName);

// room counts the characters of the name itself. Exactly room fits, room + 1 does not, and spaces
// around the name are not counted against it.
TEST(Folding, ALongNameDoesNotFit) {
    EXPECT_FALSE(text::FoldedName(std::string(text::FoldedName::room + 1, 'a')).fits());
    EXPECT_TRUE(text::FoldedName(std::string(text::FoldedName::room, 'a')).fits());
    EXPECT_TRUE(text::FoldedName("  " + std::string(text::FoldedName::room, 'a') + "  ").fits());
}

// Every English and Russian name must already be in folded form and must appear once across all
// columns, or a header could match two columns.
TEST(ColumnNames, AreWrittenFoldedAndEachOnce) {
    std::set<std::string_view> seen;
    for (const ColumnName& column : columnNames()) {
        EXPECT_EQ(text::FoldedName(column.name).text(), column.name);
        EXPECT_TRUE(seen.insert(column.name).second) << column.name;
        for (const std::string_view russian : column.russianNames) {
            // An empty slot in russianNames is skipped, so it neither counts as a duplicate nor
            // resolves to a column.
            if (russian.empty())
                continue;
            EXPECT_EQ(text::FoldedName(russian).text(), russian);
            EXPECT_TRUE(seen.insert(russian).second) << russian;
            // Each Russian name, and the English name itself, resolves through columnNamed to the
            // English name.
            EXPECT_EQ(columnNamed(russian), column.name);
        }
        EXPECT_EQ(columnNamed(column.name), column.name);
    }
}

struct NamedCase {
    const char* name;
    std::string header;
    std::string_view column;
};
std::ostream& operator<<(std::ostream& out, const NamedCase& row) {
    return out << row.name;
}

class InputColumn : public testing::TestWithParam<NamedCase> {};

// A name that is found must be an input column only: not a computed one, and not offered as a near
// miss.
TEST_P(InputColumn, ByAnyOfItsNames) {
    const std::optional<std::size_t> place = inputColumnNamed(GetParam().header);
    ASSERT_TRUE(place);
    EXPECT_EQ(inputColumns[*place], GetParam().column);
    EXPECT_EQ(columnNamed(GetParam().header), GetParam().column);
    EXPECT_FALSE(computedColumnNamed(GetParam().header));
    EXPECT_FALSE(columnNearTo(GetParam().header));
}

// Case, surrounding ASCII and no-break spaces are ignored. A capital C or N finds the same column
// as its small letter.
INSTANTIATE_TEST_SUITE_P(
    English, InputColumn,
    testing::Values(NamedCase{"AsWritten", "element", "element"},
                    NamedCase{"Capitals", "FLOW", "flow"},
                    NamedCase{"Capitalised", "Roughness", "roughness"},
                    NamedCase{"CapitalC", "C", "c"}, NamedCase{"CapitalN", "N", "n"},
                    NamedCase{"SpacesAround", "  size2\t", "size2"},
                    NamedCase{"NoBreakSpacesAround", "\u00A0length\u00A0", "length"}),
    caseName);

// Several spellings lead to one column. For example, "Сечение2", "Сечение 2", "Размер 2" and
// "РАЗМЕР2" all give size2, and the Cyrillic "С" gives c.
INSTANTIATE_TEST_SUITE_P(
    Russian, InputColumn,
    testing::Values(NamedCase{"Element", "Элемент", "element"}, NamedCase{"Flow", "РАСХОД", "flow"},
                    NamedCase{"Size", "сечение", "size"}, NamedCase{"Size2", "Сечение2", "size2"},
                    NamedCase{"Size2Spaced", "Сечение 2", "size2"},
                    NamedCase{"Length", "Длина", "length"}, NamedCase{"Angle", "Угол", "angle"},
                    NamedCase{"Radius", "Радиус", "radius"}, NamedCase{"CyrillicC", "С", "c"},
                    NamedCase{"Mounting", "Установка", "mounting"},
                    NamedCase{"Shape", "Форма", "shape"}, NamedCase{"Zeta", "КМС", "zeta"},
                    NamedCase{"ZetaWithPoints", "К.М.С.", "zeta"},
                    NamedCase{"ZetaGreek", "ζ", "zeta"}, NamedCase{"ZetaGreekCapital", "Ζ", "zeta"},
                    NamedCase{"Roughness", "Шероховатость", "roughness"},
                    NamedCase{"SpacesAround", "\t Расход\u00A0", "flow"},
                    NamedCase{"SizeAsTablesWriteIt", "Размер", "size"},
                    NamedCase{"Size2AsTablesWriteIt", "Размер 2", "size2"},
                    NamedCase{"Size2AsTablesWriteItJoined", "РАЗМЕР2", "size2"},
                    NamedCase{"SectionNumbered", "№ участка", "section"},
                    NamedCase{"SectionNumberedAfter", "Участок №", "section"},
                    NamedCase{"SectionNumber", "Номер участка", "section"},
                    NamedCase{"Parent", "Предыдущий", "parent"},
                    NamedCase{"ParentSection", "Предыдущий участок", "parent"},
                    NamedCase{"ParentWord", "Родитель", "parent"},
                    NamedCase{"PressureDrop", "Перепад давления", "dp"}),
    caseName);

// The classic aerodynamic table's headings: a unit after a comma or in
// brackets is not the name, and L is the flow where l is the length.
INSTANTIATE_TEST_SUITE_P(
    WithUnits, InputColumn,
    testing::Values(
        NamedCase{"FlowComma", "Расход, м3/ч", "flow"},
        NamedCase{"FlowRoundBrackets", "Расход (м³/ч)", "flow"},
        NamedCase{"FlowSquareBrackets", "Расход [м3/ч]", "flow"},
        NamedCase{"FlowBracketsNoSpace", "Расход(м3/ч)", "flow"},
        NamedCase{"FlowLetter", "L, м3/ч", "flow"}, NamedCase{"FlowLetterAlone", "L", "flow"},
        NamedCase{"FlowLetterBrackets", " L (м³/ч) ", "flow"},
        NamedCase{"LengthComma", "Длина, м", "length"}, NamedCase{"LengthLetter", "l, м", "length"},
        NamedCase{"LengthLetterAlone", "l", "length"}, NamedCase{"SizeComma", "Размер, мм", "size"},
        NamedCase{"SizeCommaInBrackets", "Размер (a, b), мм", "size"},
        NamedCase{"Size2Comma", "Сечение 2, мм", "size2"},
        NamedCase{"SectionNumbered", "№ участка", "section"},
        NamedCase{"SectionNumberedAfter", "Участок №", "section"},
        NamedCase{"DpComma", "dp, Па", "dp"}, NamedCase{"DpGreek", "Δp, Па", "dp"},
        NamedCase{"PressureDropComma", "Перепад давления, Па", "dp"},
        NamedCase{"EnglishWithUnit", "flow, m3/h", "flow"},
        NamedCase{"SpacesBeforeComma", "Длина  , м", "length"},
        NamedCase{"EmptyUnit", "Длина,", "length"},
        NamedCase{"TemperatureDegrees", "Температура, °C", "temperature"}),
    caseName);

class ComputedColumn : public testing::TestWithParam<NamedCase> {};

// Computed columns are looked up separately from input ones, and a name in one list never finds a
// column in the other.
TEST_P(ComputedColumn, ByAnyOfItsNames) {
    const std::optional<std::size_t> place = computedColumnNamed(GetParam().header);
    ASSERT_TRUE(place);
    EXPECT_EQ(computedColumns[*place], GetParam().column);
    EXPECT_EQ(columnNamed(GetParam().header), GetParam().column);
    EXPECT_FALSE(inputColumnNamed(GetParam().header));
}

INSTANTIATE_TEST_SUITE_P(
    Names, ComputedColumn,
    testing::Values(NamedCase{"AsWritten", "coefficient", "coefficient"},
                    NamedCase{"Capitals", " TOTAL ", "total"},
                    NamedCase{"Underscore", "Dynamic_Pressure", "dynamic_pressure"},
                    NamedCase{"Velocity", "Скорость", "velocity"},
                    NamedCase{"DynamicPressure", "Динамическое  давление", "dynamic_pressure"},
                    NamedCase{"Lambda", "λ", "lambda"}, NamedCase{"LambdaWord", "Лямбда", "lambda"},
                    NamedCase{"Loss", "Потери", "loss"}, NamedCase{"Error", "ОШИБКА", "error"},
                    NamedCase{"Warning", "Предупреждение", "warning"},
                    NamedCase{"WithUnit", "Потери, Па", "loss"},
                    NamedCase{"WithUnitInBrackets", "Скорость (м/с)", "velocity"}),
    caseName);

// The section column is the last entry of inputColumns, so its place equals the list size minus
// one.
TEST(ColumnNames, TheSectionIsTheLastInput) {
    EXPECT_EQ(columnNamed(" Участок "), sectionColumn);
    EXPECT_EQ(inputColumnNamed("участок"), std::size(inputColumns) - 1);
    EXPECT_FALSE(computedColumnNamed("участок"));
}

// Each header must fail all three look-ups. A unit counts only after a comma or in brackets, and a
// name inside the unit is not searched for.
TEST(ColumnNames, OthersAreNone) {
    for (const char* header :
         {"", " ", "note", "примечание", "element2", "x", "flo w", "№", "№, м", "участок 2",
          // Only a comma or brackets set a unit apart.
          "расход м3/ч", "расход / м3/ч", "расход)",
          // All unit, no name.
          "(м3/ч)", ", м3/ч", "[м]",
          // The name is before the unit, not in it.
          "м3/ч (расход)", "примечание, длина", "примечание (длина)"}) {
        EXPECT_FALSE(columnNamed(header)) << header;
        EXPECT_FALSE(inputColumnNamed(header)) << header;
        EXPECT_FALSE(computedColumnNamed(header)) << header;
    }
}

struct NearCase {
    const char* name;
    std::string header;
    std::string_view near;
};
std::ostream& operator<<(std::ostream& out, const NearCase& row) {
    return out << row.name;
}

class Mistyped : public testing::TestWithParam<NearCase> {};

// A near header must first fail the exact look-up. The suggestion given back is the known name in
// folded form, in the language the header was typed in.
TEST_P(Mistyped, IsNearAKnownName) {
    EXPECT_FALSE(columnNamed(GetParam().header));
    EXPECT_EQ(columnNearTo(GetParam().header), GetParam().near);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, Mistyped,
    testing::Values(
        NearCase{"LetterLeftOut", "roughnes", "roughness"},
        NearCase{"LettersSwapped", "lenght", "length"}, NearCase{"TwoEdits", "elemnet2", "element"},
        NearCase{"LetterChanged", "flaw", "flow"}, NearCase{"LetterAdded", "anglee", "angle"},
        NearCase{"InCapitals", "ROUGHNES", "roughness"},
        NearCase{"CyrillicLetterLeftOut", "расхд", "расход"},
        NearCase{"CyrillicTwoEdits", "шераховатсть", "шероховатость"},
        NearCase{"CyrillicInCapitals", " ДЛИНАА ", "длина"},
        NearCase{"ComputedColumn", "velocty", "velocity"},
        NearCase{"TwoWords", "динамическое давлние", "динамическое давление"},
        NearCase{"Section", "учасок", "участок"}, NearCase{"FirstOfEquallyNear", "size1", "size"},
        NearCase{"WithUnit", "Расхд, м3/ч", "расход"},
        NearCase{"WithUnitInBrackets", "Длинна (м)", "длина"},
        NearCase{"SectionNumbered", "№ учстка", "№ участка"}),
    caseName);

// These headers, including known names such as "flow" and "Расход", give no suggestion: an exact
// name is not a near miss.
TEST(Mistyped, OtherNamesAreNearNothing) {
    for (const char* header :
         {"note",       "x",           "d",      "nn",        "ab",           "",
          "  ",         "flow",        "Расход", "cost",      "data",         "mass",
          "примечание", "расход м3/ч", "dlina",  "zeta zeta", "сс",           "кмсс2",
          "№",          "Lm",          "ll",     "(м3/ч)",    "примечание, м"}) {
        EXPECT_FALSE(columnNearTo(header)) << header;
    }
}

struct HeadingCase {
    const char* name;
    std::string heading;
    std::string_view named;
};
std::ostream& operator<<(std::ostream& out, const HeadingCase& row) {
    return out << row.name;
}

class Heading : public testing::TestWithParam<HeadingCase> {};

// headingName trims the heading and drops a trailing unit after the first comma or in final
// brackets. The rows show the exceptions: brackets that are followed by more text, never opened or
// never closed are kept.
TEST_P(Heading, NameIsWithoutTheUnit) {
    EXPECT_EQ(table::headingName(GetParam().heading), GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(
    Headings, Heading,
    testing::Values(HeadingCase{"NoUnit", " Расход ", "Расход"},
                    HeadingCase{"Comma", "Расход, м3/ч", "Расход"},
                    HeadingCase{"FirstComma", "Расход, м3/ч, всего", "Расход"},
                    HeadingCase{"RoundBrackets", "Расход (м³/ч)", "Расход"},
                    HeadingCase{"SquareBrackets", "Длина [м] ", "Длина"},
                    HeadingCase{"OnlyTheLastBrackets", "Расход (приток) (м3/ч)", "Расход (приток)"},
                    HeadingCase{"NestedBrackets", "Расход (м3/(ч))", "Расход"},
                    HeadingCase{"CommaInBrackets", "Размер (a, b), мм", "Размер"},
                    HeadingCase{"BracketsThenComma", "Размер (a×b), мм", "Размер"},
                    HeadingCase{"BracketsInside", "Расход (м3/ч) всего", "Расход (м3/ч) всего"},
                    HeadingCase{"NeverOpened", "Расход)", "Расход)"},
                    HeadingCase{"NeverClosed", "Расход (м3/ч", "Расход (м3/ч"},
                    HeadingCase{"AllUnit", "(м3/ч)", ""}, HeadingCase{"CommaFirst", ", м", ""},
                    HeadingCase{"Points", "К.М.С.", "К.М.С."}),
    caseName);

// Collects every diagnostic in the order placeColumns reports it.
class Gathered : public table::DiagnosticSink {
public:
    void report(const table::Diagnostic& diagnostic) override { said.push_back(diagnostic); }
    std::vector<table::Diagnostic> said;
};

// Written names are kept as the file spells them, minus the surrounding spaces. "note" is unknown
// and close to no known name, so nothing is reported for it. Size is absent, so its written name
// is empty.
TEST(HeaderColumns, KeepTheNamesAsTheFileWroteThem) {
    const std::vector<std::string> header = {"№ участка", " Длина, м ", "L", "Элемент", "note"};
    Gathered sink;
    const std::optional<ColumnPlaces> columns = placeColumns(header, 1, sink);
    ASSERT_TRUE(columns);
    EXPECT_TRUE(sink.said.empty());
    EXPECT_EQ(columns->writtenName(inputColumnAt("section")), "№ участка");
    EXPECT_EQ(columns->writtenName(inputColumnAt("length")), "Длина, м");
    EXPECT_EQ(columns->writtenName(inputColumnAt("flow")), "L");
    EXPECT_EQ(columns->writtenName(inputColumnAt("element")), "Элемент");
    EXPECT_EQ(columns->writtenName(inputColumnAt("size")), "");
}

TEST(HeaderColumns, AMistypedNameWithAUnitIsWarnedOfAndAKnownOneIsNot) {
    const std::vector<std::string> header = {"element", "Расхд, м3/ч", "Длина, м", "l (м)"};
    Gathered sink;
    const std::optional<ColumnPlaces> columns = placeColumns(header, 3, sink);
    ASSERT_TRUE(columns);
    ASSERT_EQ(sink.said.size(), 2u);
    EXPECT_EQ(sink.said[0].kind, table::Diagnostic::Kind::Warning);
    EXPECT_EQ(sink.said[0].line, 3);
    EXPECT_EQ(sink.said[0].text, "столбцы «Длина, м» и «l (м)» означают одно и то же (length): "
                                 "взят первый, второй перенесён как есть");
    EXPECT_EQ(sink.said[1].text, "столбец «Расхд, м3/ч» не известен и перенесён как есть: может "
                                 "быть, имелся в виду расход?");
    // length is placed at 2, the first of the two cells naming it. The mistyped cell is not taken
    // as flow.
    EXPECT_EQ(columns->place[inputColumnAt("length")], 2u);
    EXPECT_FALSE(columns->has(inputColumnAt("flow")));
}

// With no element column the header cannot be used: nothing is placed, and one Unusable diagnostic
// lists the non-empty cells, trimmed.
TEST(HeaderColumns, WithoutElementTheColumnsFoundAreNamed) {
    const std::vector<std::string> header = {"№", "Расход, м3/ч", " Длина, м", ""};
    Gathered sink;
    EXPECT_FALSE(placeColumns(header, 1, sink));
    ASSERT_EQ(sink.said.size(), 1u);
    EXPECT_EQ(sink.said[0].kind, table::Diagnostic::Kind::Unusable);
    EXPECT_EQ(sink.said[0].text, "в заголовке нет столбца element (элемент): найдены столбцы «№», "
                                 "«Расход, м3/ч», «Длина, м»");
}

struct MissingCase {
    const char* name;
    std::vector<std::string> header;
    std::string message;
};
std::ostream& operator<<(std::ostream& out, const MissingCase& row) {
    return out << row.name;
}

class MissingColumn : public testing::TestWithParam<MissingCase> {};

TEST_P(MissingColumn, NamesTheColumnsFound) {
    // The list leaves out empty and all-space cells and shows at most twelve names.
    EXPECT_EQ(noColumnMessage(inputColumnAt("section"), GetParam().header), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, MissingColumn,
    testing::Values(
        MissingCase{"One",
                    {"element"},
                    "в заголовке нет столбца section (участок): найден столбец "
                    "«element»"},
        MissingCase{"EmptyOnesLeftOut",
                    {"", "№", " ", "element", "\u00A0"},
                    "в заголовке нет столбца section (участок): найдены столбцы «№», «element»"},
        MissingCase{"NoneNamed",
                    {"", " "},
                    "в заголовке нет столбца section (участок): ни один "
                    "столбец в нём не назван"},
        MissingCase{"TwelveShown",
                    {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
                    "в заголовке нет столбца section (участок): найдены столбцы «1», «2», «3», "
                    "«4», «5», «6», «7», «8», «9», «10», «11», «12»"},
        MissingCase{"MoreCounted",
                    {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "", "14"},
                    "в заголовке нет столбца section (участок): найдены столбцы «1», «2», «3», "
                    "«4», «5», «6», «7», «8», «9», «10», «11», «12» и ещё 2"}),
    caseName);

} // namespace
} // namespace velor::duct
