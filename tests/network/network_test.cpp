#include "network/model.h"
#include "network/network_output.h"
#include "network/section_ducts.h"
#include "network/tee.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Small networks worked out by hand. Their sections lose what their devices
// give (dp, Pa) over ducts of no length, so every sum is plain.

namespace velor::network {
namespace {

class Gathered : public table::DiagnosticSink {
public:
    void report(const table::Diagnostic& diagnostic) override { texts.push_back(diagnostic.text); }
    std::vector<std::string> texts;

    bool said(const std::string& part) const {
        for (const std::string& text : texts)
            if (text.find(part) != std::string::npos)
                return true;
        return false;
    }
};

// What the rows told, in the file's order.
class KeptRows : public RowListener {
public:
    struct Kept {
        std::string error;
        std::vector<std::string> warnings;
        std::string sectionFailed;
    };
    void start(const NetworkInput& input) override { rows.resize(input.rows.size()); }
    void row(const WorkedRow& row) override {
        rows[row.index] = {std::string(row.error), *row.warnings, std::string(row.sectionFailed)};
    }
    std::vector<Kept> rows;
};

struct Ran {
    std::unique_ptr<Model> model; // where network's figures are kept
    const WorkedNetwork* network = nullptr;
    Gathered diagnostics;
    KeptRows rows;

    const Section& section(const std::string& name) const {
        for (const Section& section : network->sections)
            if (section.name == name)
                return section;
        throw std::out_of_range(name);
    }
    const Diaphragm& diaphragm(const std::string& name) const {
        return network->lists.diaphragmOf(section(name));
    }
};

Ran run(std::string file, System system = System::Supply) {
    Ran ran;
    NetworkSettings settings;
    settings.system = system;
    if (std::optional<Model> model =
            Model::read(file, ran.diagnostics, text::TextEncoding::Unknown, settings)) {
        ran.model = std::make_unique<Model>(std::move(*model));
        ran.network = ran.model->compute(ran.diagnostics, &ran.rows);
    }
    return ran;
}

const std::string header = "section;parent;element;flow;size;length;angle;zeta;dp;vmax;shape\n";

// F (100 Pa) feeds A (50) and B (20); A feeds A1 (30) and A2 (10); all Ø200,
// A1 and A2 500 m³/h, B 1000.
const std::string balancedTree = header + "F;;duct;;200;0\nF;;device;;;;;;100\n"
                                          "A;F;duct;;200;0\nA;;device;;;;;;50\n"
                                          "A1;A;duct;500;200;0\nA1;;device;;;;;;30\n"
                                          "A2;A;duct;500;200;0\nA2;;device;;;;;;10\n"
                                          "B;F;duct;1000;200;0\nB;;device;;;;;;20\n";

TEST(NetworkFlows, SumFromTheEnds) {
    const Ran ran = run(balancedTree);
    ASSERT_TRUE(ran.network);
    EXPECT_EQ(ran.section("A").flow, 1000);
    EXPECT_EQ(ran.section("F").flow, 2000);
}

TEST(NetworkFlows, AGivenFlowStandsWithAWordWhenItDisagrees) {
    const Ran ran = run(header + "F;;duct;2100;200;0\nA;F;duct;1000;200;0\nB;F;duct;1000;200;0\n");
    EXPECT_EQ(ran.section("F").flow, 2100);
    constexpr const char* disagrees = "расход 2100 м³/ч отличается от суммы расходов ответвлений "
                                      "2000 м³/ч больше чем на 1 %";
    EXPECT_TRUE(ran.diagnostics.said(disagrees));
    // Within 1 % no word.
    EXPECT_FALSE(run(header + "F;;duct;2019;200;0\nA;F;duct;1000;200;0\nB;F;duct;1000;200;0\n")
                     .diagnostics.said("отличается от суммы"));
}

TEST(NetworkFlows, AnEndWithoutAFlowFailsAndSoDoesWhatItFeeds) {
    const Ran ran = run(header + "F;;duct;;200;0\nA;F;duct;;200;0\nB;F;duct;1000;200;0\n");
    EXPECT_EQ(ran.section("A").error(), "у конечного участка нужен расход (flow)");
    EXPECT_EQ(ran.section("F").error(), "не известен расход: участок «A» не рассчитан");
    // B is worked out; only its path runs through the fan's section.
    EXPECT_FALSE(ran.section("B").failed());
    EXPECT_TRUE(ran.section("B").loss);
    EXPECT_EQ(ran.section("B").pathError(),
              "путь от вентилятора идёт через нерассчитанный участок «F»");
    // A flow given where the sum is not known stands for nothing.
    const Ran given = run(header + "F;;duct;3000;200;0\nA;F;duct;;200;0\nB;F;duct;1000;200;0\n");
    EXPECT_EQ(given.section("F").error(), "не известен расход: участок «A» не рассчитан");
    EXPECT_FALSE(given.section("F").flow);
}

TEST(NetworkSections, RowsThatDisagreeFailTheirSection) {
    const Ran ran = run(header + "F;;duct;;200;0\nA;F;duct;100;200;0\nB;F;duct;100;200;0\n"
                                 "B;A;other;120;;;;1\n");
    EXPECT_EQ(ran.section("B").error(),
              "строки участка называют разные предыдущие участки: «F» и «A»");
    // B's good row says that its section failed, in --rows only: the section
    // says it once for itself everywhere else.
    const KeptRows::Kept& other = ran.rows.rows.back();
    EXPECT_EQ(other.sectionFailed,
              "участок «B» не рассчитан: строки участка называют разные предыдущие участки: «F» "
              "и «A»");
    EXPECT_TRUE(other.warnings.empty());
    // Two duct rows of one size are one duct in parts.
    const Ran twoDucts = run(header + "F;;duct;100;200;1\nF;;duct;;200;2\n");
    EXPECT_FALSE(twoDucts.section("F").failed()) << twoDucts.section("F").error();
}

// A section's rows are its own wherever they stand: after one another, apart
// with another section's rows between; a row that names no section is the
// one above's.
TEST(NetworkSections, RowsApartStillFormTheirSectionInTheirOrder) {
    struct Case {
        std::string rows;
        std::vector<std::uint32_t> fanRows;
        double fanLoss;
    };
    const Case cases[] = {
        {"F;;duct;;200;0\nF;;device;;;;;;100\nA;F;duct;500;200;0\n", {0, 1}, 100},
        {"F;;duct;;200;0\nA;F;duct;500;200;0\nF;;device;;;;;;100\n", {0, 2}, 100},
        {"F;;duct;;200;0\n;;device;;;;;;7\nF;;device;;;;;;100\nA;F;duct;500;200;0\n",
         {0, 1, 2},
         107},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.rows);
        const Ran ran = run(header + row.rows);
        ASSERT_TRUE(ran.network);
        const Section& fan = ran.section("F");
        EXPECT_EQ(std::vector<std::uint32_t>(fan.rows.begin(), fan.rows.end()), row.fanRows);
        ASSERT_TRUE(fan.loss);
        EXPECT_DOUBLE_EQ(*fan.loss, row.fanLoss);
        EXPECT_EQ(ran.section("A").rows.size(), 1u);
    }
}

TEST(NetworkBalancing, MainDirectionResidualsAndDiaphragms) {
    const Ran ran = run(balancedTree);
    const NetworkSummary& summary = ran.network->summary;
    // Paths: F 100, A 150, A1 180, A2 160, B 120.
    EXPECT_EQ(summary.mainDirection, (std::vector<std::string>{"F", "A", "A1"}));
    EXPECT_DOUBLE_EQ(summary.mainLoss, 180);
    EXPECT_DOUBLE_EQ(*ran.section("A2").pathLoss, 160);
    EXPECT_TRUE(ran.section("A").main);
    EXPECT_FALSE(ran.section("B").main);
    // At F: A's worst 80 Pa, B's 20; at A: A1's 30, A2's 10.
    EXPECT_DOUBLE_EQ(*ran.section("A").residual, 0);
    EXPECT_DOUBLE_EQ(*ran.section("B").residual, 75);
    EXPECT_NEAR(*ran.section("A2").residual, 66.6667, 5e-5);
    EXPECT_FALSE(ran.section("F").residual);
    EXPECT_EQ(summary.overTolerance, 2);
    // B takes up 60 Pa at Pд 46,908 (1000 m³/h in Ø200).
    EXPECT_NEAR(*ran.diaphragm("B").zeta, 1.27910, 5e-6);
    const double share = *ran.diaphragm("B").share;
    EXPECT_GT(share, 0);
    EXPECT_LT(share, 1);
    EXPECT_NEAR(*boreOf(ran.diaphragm("B"), ran.section("B")), 200 * std::sqrt(share), 1e-9);
    EXPECT_FALSE(ran.diaphragm("A").zeta);
    // No tees at the branch points: said on each.
    EXPECT_TRUE(ran.diagnostics.said("участок «F»: в узле нет тройников: их потери не учтены"));
}

TEST(NetworkBalancing, EqualPathsGoToTheFirstInTheFile) {
    const Ran ran = run(header + "F;;duct;;200;0\nA;F;duct;100;200;0\nA;;device;;;;;;5\n"
                                 "B;F;duct;100;200;0\nB;;device;;;;;;5\n");
    EXPECT_EQ(ran.network->summary.mainDirection, (std::vector<std::string>{"F", "A"}));
}

TEST(NetworkBalancing, APathThroughAFailedSectionIsLeftEmpty) {
    const Ran ran = run(header + "F;;duct;;200;0\nA;F;duct;;200;0\nA;;elbow\n"
                                 "A1;A;duct;100;200;0\nB;F;duct;100;200;0\n");
    EXPECT_TRUE(ran.section("A").failed());
    EXPECT_EQ(ran.section("A1").pathError(),
              "путь от вентилятора идёт через нерассчитанный участок «A»");
    EXPECT_FALSE(ran.section("B").failed());
    EXPECT_TRUE(ran.section("B").pathLoss);
    EXPECT_FALSE(ran.section("B").residual);
}

// The rows the summary counts as warned: a line once, however many warnings
// its row and its section give on it.
TEST(NetworkSummary, CountsTheLinesThatWarnAndNamesTheSystem) {
    struct Case {
        std::string rows;
        long warnedRows;
    };
    const Case cases[] = {
        {"F;;duct;500;200;0\n", 0},
        // Under 50 mm and over 40 m/s.
        {"F;;duct;300;40;0\n", 1},
        // No tees at the fan's branch point: the section's word, on its first line.
        {"F;;duct;;200;0\nA;F;duct;100;200;0\nB;F;duct;100;200;0\n", 1},
        // The same line with the row's own warnings.
        {"F;;duct;;40;0\nA;F;duct;100;200;0\nB;F;duct;100;200;0\n", 1},
        {"F;;duct;;40;0\nA;F;duct;100;40;0\nB;F;duct;100;200;0\n", 2},
        // F's and A's branch points, apart.
        {balancedTree.substr(header.size()), 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.rows);
        const Ran ran = run(header + row.rows, System::Exhaust);
        ASSERT_TRUE(ran.network);
        EXPECT_EQ(ran.network->summary.warnedRows, row.warnedRows);
        EXPECT_EQ(ran.network->summary.system, System::Exhaust);
    }
    EXPECT_EQ(run(balancedTree).network->summary.system, System::Supply);
}

// Combined Ø400 3000 m³/h (Pд 26,3857), branch Ø250 1000, passage Ø400 2000: the
// tee rows lose K·Pд of the combined section.
struct TeeCase {
    const char* name;
    System system;
    double branchLoss;
    double passageLoss;
};
std::ostream& operator<<(std::ostream& out, const TeeCase& row) {
    return out << row.name;
}

class TeeRow : public testing::TestWithParam<TeeCase> {};

TEST_P(TeeRow, LosesKTimesTheCombinedPressure) {
    const Ran ran = run(header + "C;;duct;;400;0\nB;C;tee-branch\nB;;duct;1000;250;0\n"
                                 "P;C;tee-pass\nP;;duct;2000;400;0\n",
                        GetParam().system);
    EXPECT_NEAR(*ran.section("B").localLoss(), GetParam().branchLoss, 5e-4);
    EXPECT_NEAR(*ran.section("P").localLoss(), GetParam().passageLoss, 5e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, TeeRow,
    testing::Values(TeeCase{"Supply", System::Supply, 1.72818 * 26.3857, 0.04444 * 26.3857},
                    TeeCase{"Exhaust", System::Exhaust, 0.50357 * 26.3857, 0.40556 * 26.3857}),
    caseName);

struct MisplacedTeeCase {
    const char* name;
    std::string rows;
    const char* error;
};
std::ostream& operator<<(std::ostream& out, const MisplacedTeeCase& row) {
    return out << row.name;
}

class MisplacedTee : public testing::TestWithParam<MisplacedTeeCase> {};

TEST_P(MisplacedTee, FailsItsRow) {
    const Ran ran = run(header + "C;;duct;;400;0\n" + GetParam().rows);
    EXPECT_TRUE(ran.diagnostics.said(GetParam().error)) << GetParam().error;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MisplacedTee,
    testing::Values(
        MisplacedTeeCase{"AtTheFan", "C;;tee-branch\nB;C;duct;100;200;0\n",
                         "тройник в участке у вентилятора"},
        MisplacedTeeCase{"WhereNothingBranches", "B;C;tee-branch\nB;;duct;100;200;0\n",
                         "тройника здесь нет: у участка «C» одно продолжение"},
        MisplacedTeeCase{"TwoPassages",
                         "A;C;tee-pass\nA;;duct;100;200;0\nB;C;tee-pass\nB;;duct;100;200;0\n",
                         "у участка «C» несколько тройников на проход: проход — один"},
        MisplacedTeeCase{"WithAZeta",
                         "A;C;tee-branch;;;;;2\nA;;duct;100;200;0\nB;C;duct;100;200;0\n",
                         "zeta у тройника не задаётся"}),
    caseName);

// 1000 m³/h at 6 m/s needs 0,0463 m²: Ø250 (Ø225 gives 6,99 m/s); at 4 m/s
// Ø315 (Ø280 gives 4,51).
struct SizingCase {
    const char* name;
    std::string duct;
    const char* size;
    const char* error;
};
std::ostream& operator<<(std::ostream& out, const SizingCase& row) {
    return out << row.name;
}

class Sizing : public testing::TestWithParam<SizingCase> {};

TEST_P(Sizing, ChoosesTheSmallestStandardSize) {
    const Ran ran = run(header + GetParam().duct);
    EXPECT_EQ(ran.section("F").sizeText(), GetParam().size);
    EXPECT_EQ(ran.section("F").error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Ducts, Sizing,
    testing::Values(
        SizingCase{"Round", "F;;duct;1000;auto;5\n", "250", ""},
        SizingCase{"AutoInRussianAnyCase", "F;;duct;1000; Авто;5\n", "250", ""},
        SizingCase{"AutoInCapitals", "F;;duct;1000;AUTO\t;5\n", "250", ""},
        SizingCase{"VmaxOfTheSection", "F;;duct;1000;auto;5;;;;4\n", "315", ""},
        SizingCase{"VmaxOnAnotherRow", "F;;duct;1000;auto;5\nF;;other;;;;;0,1;;4,0\n", "315", ""},
        SizingCase{"VmaxRowsAgreeAsNumbers", "F;;duct;1000;auto;5;;;;4\nF;;other;;;;;0,1;;4,0\n",
                   "315", ""},
        SizingCase{"VmaxRowsDisagree", "F;;duct;1000;auto;5;;;;4\nF;;other;;;;;0,1;;5\n", "",
                   "строки участка дают разные vmax: «4» и «5»"},
        SizingCase{"Rectangular", "F;;duct;1000;auto;5;;;;;rect\n", "250x200", ""},
        SizingCase{"NoneFits", "F;;duct;200000;auto;5\n", "",
                   "размер auto: ни один стандартный размер не подходит — в "
                   "наибольшем, 2000, скорость 17,68 м/с больше vmax 6 м/с"}),
    caseName);

// Sizes are kept once for all the sections of one size: a network of more
// sizes than are found again by their text, each given twice, keeps each
// section its own.
TEST(NetworkSizes, EachSectionHasItsOwnAmongThousandsOfSizes) {
    std::string file = header + "F;;duct;;2000;1\n";
    for (int size = 100; size < 1600; ++size)
        for (int copy = 0; copy < 2; ++copy)
            file += std::to_string(size) + "_" + std::to_string(copy) + ";F;duct;100;" +
                    std::to_string(size) + ";1\n";
    const Ran ran = run(file);
    ASSERT_TRUE(ran.network);
    for (const Section& section : ran.network->sections) {
        const std::string_view name = section.name;
        const std::string_view size = name == "F" ? "2000" : name.substr(0, name.find('_'));
        EXPECT_EQ(section.sizeText(), size) << name;
        ASSERT_TRUE(section.size()) << name;
        EXPECT_DOUBLE_EQ(section.size()->a, std::stod(std::string(size)) / 1000) << name;
    }
}

struct NotATreeCase {
    const char* name;
    std::string rows;
    const char* problem;
};
std::ostream& operator<<(std::ostream& out, const NotATreeCase& row) {
    return out << row.name;
}

class NotATree : public testing::TestWithParam<NotATreeCase> {};

TEST_P(NotATree, IsToldWithItsSections) {
    const Ran ran = run(header + GetParam().rows);
    EXPECT_FALSE(ran.network);
    EXPECT_TRUE(ran.diagnostics.said(GetParam().problem)) << ran.diagnostics.texts.front();
}

INSTANTIATE_TEST_SUITE_P(
    Files, NotATree,
    testing::Values(NotATreeCase{"NoFan", "A;B;duct;1;100;1\nB;A;duct;1;100;1\n",
                                 "нет участка у вентилятора"},
                    NotATreeCase{"Ring", "F;;duct;1;100;1\nA;B;duct;1;100;1\nB;A;duct;1;100;1\n",
                                 "участки замкнуты в кольцо: «A» → «B» → «A»"},
                    NotATreeCase{"TwoFans", "F;;duct;1;100;1\nG;;duct;1;100;1\n",
                                 "участков у вентилятора (без предыдущего) несколько: «F», «G»"},
                    NotATreeCase{"UnknownParent", "F;;duct;1;100;1\nA;X;duct;1;100;1\n",
                                 "участок «A»: предыдущий участок «X» не найден"}),
    caseName);

// The slips an engineer makes in a sheet, and the ways of writing one: each
// row the section F (Ø200, 0 m) feeding what the case gives.
struct SlipCase {
    const char* name;
    std::string rows;
    const char* section; // whose figures tell
    const char* error;   // its error, or a row's
    const char* warning; // among its or its rows' warnings
};
std::ostream& operator<<(std::ostream& out, const SlipCase& row) {
    return out << row.name;
}

class Slip : public testing::TestWithParam<SlipCase> {};

TEST_P(Slip, IsToldOnItsSection) {
    const SlipCase& slip = GetParam();
    const Ran ran = run(header + "F;;duct;;200;0\n" + slip.rows);
    ASSERT_TRUE(ran.network);
    const Section& section = ran.section(slip.section);
    if (*slip.error) {
        EXPECT_NE(section.error().find(slip.error), std::string::npos) << section.error();
        // Told where it arose: by the section, or by a row or section it follows from.
        if (!section.errorToldElsewhere) {
            EXPECT_TRUE(ran.diagnostics.said(slip.error));
        }
    } else {
        EXPECT_FALSE(section.failed()) << section.error();
    }
    if (*slip.warning) {
        std::string warnings;
        for (const std::string& warning : section.warnings())
            warnings += warning + "\n";
        for (const std::string& warning : section.rowWarnings())
            warnings += warning + "\n";
        EXPECT_NE(warnings.find(slip.warning), std::string::npos) << warnings;
        EXPECT_TRUE(ran.diagnostics.said(slip.warning));
    }
}

INSTANTIATE_TEST_SUITE_P(
    UnitsAndStrayColumns, Slip,
    testing::Values(
        SlipCase{"LengthInCentimetres", "A;F;duct;500;200;250\n", "A", "",
                 "length = 250: участок длиннее 100 м; длина задаётся в м"},
        SlipCase{"PressureDropInKilopascals", "A;F;duct;500;200;1\nA;;device;;;;;;0,3\n", "A", "",
                 "dp = 0,3 меньше 1 Па: перепад давления задаётся в Па, а не в кПа"},
        SlipCase{"PressureDropAboveAFan", "A;F;duct;500;200;1\nA;;device;;;;;;6000\n", "A", "",
                 "dp = 6000 больше 5000 Па"},
        SlipCase{"ZetaAsAPercentage", "A;F;duct;500;200;1\nA;;other;;;;;250\n", "A", "",
                 "zeta = 250 больше 30: К.М.С. задаётся числом, а не в процентах"},
        SlipCase{"NegativeZeta", "A;F;duct;500;200;1\nA;;other;;;;;-0,5\n", "A", "",
                 "zeta = -0,5 отрицательный"},
        SlipCase{"BendOfAnotherSize", "A;F;duct;500;250;1\nA;;bend;;315;;90\n", "A",
                 "size «315», а сечение участка «A» здесь — 250", ""},
        SlipCase{"BendInItsSectionsSizeWrittenOtherwise",
                 "A;F;duct;500;400x200;1\nA;;elbow;;400х200;;90\n", "A", "", ""},
        SlipCase{"NegativeFlowFailsItsRowAndWhatItFeeds",
                 "A;F;duct;-400;200;1\nB;F;duct;500;200;1\n", "F",
                 "не известен расход: участок «A» не рассчитан", ""},
        SlipCase{"ZeroFlow", "A;F;duct;0;200;1\n", "A", "расход должен быть больше нуля", ""},
        // The fan's section takes its flow from the sum: its text is the sum's.
        SlipCase{"FlowInCubicMetresPerSecond", "A;F;duct;0,25;200;1\nB;F;duct;0,25;200;1\n", "F",
                 "", "flow = 0,5 меньше 1 м³/ч: расход задаётся в м³/ч, а не в м³/с"},
        SlipCase{"PassageNarrowerThanItsCombinedSection",
                 "C;F;duct;;300x300;1\nB;C;tee-branch\nB;;duct;500;200;1\n"
                 "P;C;tee-pass\nP;;duct;1500;300x200;1\n",
                 "P", "",
                 "сечение прохода меньше сборного участка «C», а перехода нет: потери на сужение "
                 "не учтены"},
        SlipCase{"AutoSizeThatCannotBeMet", "A;F;duct;500000;auto;1\n", "A",
                 "размер auto: ни один стандартный размер не подходит", ""}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    WaysOfWritingASection, Slip,
    testing::Values(SlipCase{"SectionNamedOnItsFirstRowOnly",
                             "A;F;duct;500;200;1\n;;device;;;;;;7\n", "A", "", ""},
                    SlipCase{"DuctInTwoRowsOfOneSize",
                             "A;F;duct;500;200;3\nA;;elbow;;;;90\nA;;duct;;;3\n", "A", "", ""},
                    SlipCase{"DuctInTwoSizes", "A;F;duct;500;500x300;3\nA;;duct;;400x300;3\n", "A",
                             "в участке «A» два сечения, 500x300 и 400x300: это два участка", ""}),
    caseName);

TEST(NetworkSections, FittingsBeforeTheDuctTakeItsSize) {
    // An exhaust section starts at its hood, before its duct's row; the
    // bend after the duct takes its size as well.
    const Ran ran = run("section;parent;element;flow;size;length;angle;n\nF;;duct;;200;0\n"
                        "A;F;inlet-confusor;;;;30;0,1\nA;;duct;500;200;2\nA;;bend;;;;90;1\n",
                        System::Exhaust);
    ASSERT_TRUE(ran.network);
    EXPECT_FALSE(ran.section("A").failed()) << ran.section("A").error();
    EXPECT_TRUE(ran.section("A").main);
    for (const KeptRows::Kept& row : ran.rows.rows)
        EXPECT_TRUE(row.error.empty() && row.warnings.empty())
            << row.error << (row.warnings.empty() ? "" : row.warnings.front());
}

// The classic table's headings with their units, a section on its first row
// only, and a slip told in the file's own words.
TEST(NetworkSections, AClassicTableIsWorkedOutAndSpokenOfInItsOwnWords) {
    const Ran ran = run("№ участка;Предыдущий;Элемент;L, м³/ч;Размер, мм;l, м\n"
                        "1;;воздуховод;;400;5\n"
                        "2;1;воздуховод;1000;250;250\n;;воздуховод;;;3\n");
    ASSERT_TRUE(ran.network);
    EXPECT_EQ(ran.section("2").rows.size(), 2u);
    EXPECT_EQ(summedLengthOf(ran.section("2"), ran.network->input), 253);
    EXPECT_EQ(ran.section("1").flow, 1000);
    EXPECT_TRUE(ran.diagnostics.said("«l, м» = 250: участок длиннее 100 м"));
}

// A row shorter than the one before it is read as it stands: its columns past
// its end are empty, not the longer row's (a device without dp fails).
TEST(NetworkSections, AShortRowTakesNothingOfTheLongerRowBeforeIt) {
    const Ran ran = run(header + "F;;duct;500;200;1\nF;;device;;;;;;50\nF;;device\n");
    EXPECT_EQ(ran.rows.rows[2].error, "не хватает данных: для device нужен dp (Па)");
    EXPECT_TRUE(ran.section("F").failed());
}

TEST(NetworkSections, ARowWithoutItsSectionBelongsToTheOneAbove) {
    const Ran ran = run(header + "F;;duct;;200;0\n;;device;;;;;;7\nA;F;duct;500;200;0\n"
                                 ";;device;;;;;;3\n");
    EXPECT_DOUBLE_EQ(*ran.section("F").loss, 7);
    EXPECT_DOUBLE_EQ(*ran.section("A").loss, 3);
    EXPECT_EQ(ran.section("A").rows.size(), 2u);
}

// Lengths that each can be shown may sum to one that cannot: the section
// fails on it, and its table is still written.
TEST(NetworkSections, ADuctWhoseRowsLengthsSumBeyondShowingFails) {
    const std::string length = "600000000000000";
    const Ran ran = run(header + "F;;duct;100;200;" + length + "\nF;;duct;;;" + length + "\n");
    EXPECT_EQ(ran.section("F").error(), "Floating point overflow.");
    EXPECT_EQ(summedLengthOf(ran.section("F"), ran.network->input), std::nullopt);
    std::FILE* out = std::tmpfile();
    EXPECT_NO_THROW(writeSections(*ran.network, out));
    std::fclose(out);
}

// A flow beyond showing fails its section, though in a duct wide enough its
// velocity and Pд could be shown: they are the flow's.
TEST(NetworkSections, AFlowBeyondShowingFailsItsSection) {
    const Ran ran = run(header + "F;;duct;1000000000000000;100000;0\n");
    EXPECT_FALSE(ran.section("F").flow);
    EXPECT_EQ(ran.section("F").error(), "Floating point overflow.");
    EXPECT_EQ(ran.network->summary.failedSections, 1);
}

TEST(NetworkSections, ADuctInSeveralRowsAddsItsLengthsAndFriction) {
    const Ran one = run(header + "F;;duct;500;200;6\n");
    const Ran parts = run(header + "F;;duct;500;200;2\nF;;elbow;;;;90\nF;;duct;;;4\n");
    EXPECT_NEAR(*parts.section("F").frictionLoss, *one.section("F").frictionLoss, 1e-9);
    EXPECT_EQ(summedLengthOf(parts.section("F"), parts.network->input), 6);
    EXPECT_DOUBLE_EQ(*parts.section("F").friction, *one.section("F").friction);
}

TEST(NetworkTees, ThePassageTakesItsBranchsAngle) {
    // Exhaust: combined Ø400 3000 m³/h, branch Ø250 1000 at 45°, passage Ø400 2000.
    const std::string tree = "C;;duct;;400;0\nB;C;tee-branch;;;;45\nB;;duct;1000;250;0\n"
                             "P;C;tee-pass\nP;;duct;2000;400;0\n";
    const Ran ran = run(header + tree, System::Exhaust);
    const double combinedPressure = *ran.section("C").dynamicPressure;
    const double share = 1000.0 / 3000.0; // the branch's, for either side
    const double areaRatio = (0.25 * 0.25) / (0.4 * 0.4);
    EXPECT_NEAR(*ran.section("P").localLoss(),
                teeCoefficient(System::Exhaust, TeeWay::Passage, {share, areaRatio, 45}) *
                    combinedPressure,
                1e-6);
    const Ran disagreeing = run(header + "C;;duct;;400;0\nB;C;tee-branch;;;;45\n"
                                         "B;;duct;1000;250;0\nP;C;tee-pass;;;;90\n"
                                         "P;;duct;2000;400;0\n");
    EXPECT_TRUE(
        disagreeing.diagnostics.said("это один тройник: угол прохода 90, а ответвления «B» 45"));
    // Pressure regained in a tee is physics, not a slip.
    EXPECT_FALSE(ran.diagnostics.said("отрицательный"));
}

// A wye's ζ from a table that refers it to the combined section's velocity.
TEST(NetworkRows, AZetaReferredToAnotherSectionLosesAtThatSectionsPressure) {
    const std::string head = "section;parent;element;flow;size;length;zeta;zeta_section\n";
    const std::string tree = "C;;duct;;400;0\nP;C;duct;2000;400;0\nB;C;duct;1000;250;0\n";
    const Ran ran = run(head + tree + "B;;other;;;;0,5;C\n");
    ASSERT_TRUE(ran.network);
    const double combined = *ran.section("C").dynamicPressure;
    const double own = *ran.section("B").dynamicPressure;
    EXPECT_NEAR(*ran.section("B").localLoss(), 0.5 * combined, 1e-9);
    // Not ζ·Pд of its own section, as an unreferred ζ would lose.
    EXPECT_GT(std::fabs(*ran.section("B").localLoss() - 0.5 * own), 1);
    struct Case {
        const char* row;
        const char* error;
    };
    const Case failing[] = {
        {"B;;other;;;;0,5;Q\n", "zeta_section «Q»: в сети нет такого участка"},
        {"B;;elbow;;;;;C\n", "zeta_section «C»: задаётся только у other"},
    };
    for (const Case& row : failing) {
        const Ran failed = run(head + tree + row.row);
        EXPECT_TRUE(failed.diagnostics.said(row.error)) << row.row;
    }
}

TEST(NetworkNoise, OneFailureIsToldOnceWhereItLeavesABranchPointUnbalanced) {
    // A1 fails on its elbow without a size anywhere; A, F and their other
    // children are told nothing more than that once.
    const Ran ran =
        run(header + "F;;duct;;200;0\nA;F;duct;;200;0\nA1;A;duct;100;200;0\n"
                     "A1;;elbow;;;;;;;;rect\nA2;A;duct;100;200;0\nB;F;duct;100;200;0\n");
    EXPECT_TRUE(ran.section("A1").failed());
    std::size_t told = 0;
    for (const std::string& text : ran.diagnostics.texts)
        told += text.find("увязка") != std::string::npos ? 1 : 0;
    EXPECT_EQ(told, 1u);
    EXPECT_TRUE(ran.diagnostics.said("участок «A»: увязка в узле не выполнена: не рассчитан "
                                     "участок «A1»"));
    // Failures that follow from another are in their own columns, not told again.
    const Ran flows = run(header + "F;;duct;;200;0\nA;F;duct;;200;0\nA1;A;duct;-1;200;0\n"
                                   "A2;A;duct;100;200;0\nB;F;duct;100;200;0\n");
    EXPECT_TRUE(flows.section("F").failed());
    EXPECT_FALSE(flows.diagnostics.said("не известен расход"));
}

// A section without a flow leaves its parent without its flow (and so its
// auto size unchosen, its duct's R·l uncounted) and its siblings' tees
// without their combined section: those rows fail in their columns, and
// standard error tells the one row the failure arose on.
TEST(NetworkNoise, RowsThatFailForAnothersFailureAreNotToldAgain) {
    for (const std::string parentSize : {"auto", "200"}) {
        SCOPED_TRACE("F's size " + parentSize);
        const Ran ran = run(header + "F;;duct;;" + parentSize +
                            ";1\nF;;bend;;;;90\nA;F;tee-pass\nA;;duct;500;200;1\n"
                            "B;F;tee-branch\nB;;duct;-300;200;1\n");
        EXPECT_TRUE(ran.section("F").failed());
        EXPECT_TRUE(ran.section("A").failed());
        EXPECT_EQ(ran.network->summary.failedRows, 5); // F's duct and bend, both tees, B's duct
        std::vector<std::string> failures;
        for (const std::string& text : ran.diagnostics.texts)
            if (text.find("предупреждение") == std::string::npos)
                failures.push_back(text);
        EXPECT_EQ(failures,
                  std::vector<std::string>{"flow «-300»: расход должен быть больше нуля (м³/ч)"});
        EXPECT_EQ(ran.rows.rows[1].error, "не известен расход: участок «B» не рассчитан");
        EXPECT_EQ(ran.rows.rows[2].error, "тройник не посчитать: не рассчитан участок «F»");
    }
}

} // namespace
} // namespace velor::network
