/*
 * Tests the duct size series used to pick duct sizes: the built-in round and rectangular lists,
 * reading a user's list from text, and choosing a size for a flow. A SizeSeries comes from
 * defaults() or read(text), and of(shape) gives its candidates, each with the text as written and
 * a size in metres. smallestFitting takes a series, a shape, a flow in m³/h and a velocity limit
 * in m/s, and returns an optional choice that points at a candidate and carries its velocity.
 * largestOf ignores the limit and answers when nothing fits. A bad list throws SizeListError,
 * whose message names the offending line.
 */
#include "network/standard_sizes.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Areas and velocities worked by hand: F = π·D²/4 or a·b, v = L/(3600·F).

namespace velor::network {
namespace {

// Keeps the order that of() gives, so the round test below also checks order, while the rectangle
// test sorts both sides first.
std::vector<std::string> textsOf(const SizeSeries& series, DuctShape shape) {
    std::vector<std::string> texts;
    for (const SizeCandidate& candidate : series.of(shape))
        texts.push_back(candidate.text);
    return texts;
}

TEST(DefaultSizes, HoldTheRoundSeries) {
    const std::vector<std::string> round{"100",  "125",  "140",  "160",  "180", "200",  "225",
                                         "250",  "280",  "315",  "355",  "400", "450",  "500",
                                         "560",  "630",  "710",  "800",  "900", "1000", "1120",
                                         "1250", "1400", "1600", "1800", "2000"};
    EXPECT_EQ(textsOf(SizeSeries::defaults(), DuctShape::Round), round);
}

// From 13 sides, a ≥ b and a ≤ 4b leave 6 + 7·6 + 6 + 5 + 4 + 3 + 2 + 1 = 69.
TEST(DefaultSizes, HoldEveryRectangleOfTheSideSeries) {
    constexpr int sides[] = {100, 150, 200, 250, 300, 400, 500, 600, 800, 1000, 1200, 1600, 2000};
    std::vector<std::string> expected;
    for (const int a : sides) {
        for (const int b : sides) {
            // a ≥ b makes a the longer side, and a ≤ 4b caps the aspect at 4:1; with b = 100, for
            // example, only a from 100 to 400 is kept.
            if (a >= b && a <= 4 * b)
                expected.push_back(std::to_string(a) + "x" + std::to_string(b));
        }
    }
    ASSERT_EQ(expected.size(), 69u);
    std::vector<std::string> rectangles = textsOf(SizeSeries::defaults(), DuctShape::Rectangular);
    // Both lists are sorted because the order of the default rectangles is not what this test
    // checks.
    std::sort(expected.begin(), expected.end());
    std::sort(rectangles.begin(), rectangles.end());
    EXPECT_EQ(rectangles, expected);
}

struct PickCase {
    const char* name;
    const char* list; // empty: the defaults
    DuctShape shape;
    double flow;
    double maxVelocity;
    const char* chosen;
    double velocity;
};
std::ostream& operator<<(std::ostream& out, const PickCase& row) {
    return out << row.name;
}

class SmallestFittingSize : public testing::TestWithParam<PickCase> {};

TEST_P(SmallestFittingSize, KeepsTheVelocityWithin) {
    const PickCase& row = GetParam();
    // An empty list text selects the defaults; anything else is parsed, so each case gets its own
    // series.
    const SizeSeries series =
        *row.list == '\0' ? SizeSeries::defaults() : SizeSeries::read(row.list);
    const auto choice = smallestFitting(series, row.shape, row.flow, row.maxVelocity);
    // ASSERT stops the case before an empty optional would be dereferenced.
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(choice->candidate->text, row.chosen);
    EXPECT_NEAR(choice->velocity, row.velocity, 5e-5);
}

constexpr DuctShape round = DuctShape::Round;
constexpr DuctShape rectangular = DuctShape::Rectangular;

// Example: Ø250 has F = π·0,25²/4 = 0,049087 m², so v = 1000/(3600·0,049087) = 5,65884 m/s. With
// no flow, the smallest size of the shape fits at 0 m/s.
INSTANTIATE_TEST_SUITE_P(
    Defaults, SmallestFittingSize,
    testing::Values(
        // F ≥ 0,0463 m²: Ø225 has 0,03976, Ø250 0,04909.
        PickCase{"RoundNextAboveTheArea", "", round, 1000, 6, "250", 5.65884},
        // Ø200: 0,0314159 m², 8,84194 m/s, just within 8,85 and just beyond 8,84.
        PickCase{"RoundJustWithin", "", round, 1000, 8.85, "200", 8.84194},
        PickCase{"RoundJustBeyond", "", round, 1000, 8.84, "225", 6.98623},
        // F ≥ 0,0463 m²: 300x150 has 0,045, 250x200 0,05.
        PickCase{"Rectangle", "", rectangular, 1000, 6, "250x200", 5.55556},
        // F ≥ 0,03968 m²: 400x100 and 200x200 both 0,04.
        PickCase{"TieOfAreasToTheSquare", "", rectangular, 1000, 7, "200x200", 6.94444},
        // F ≥ 0,02778 m²: 300x100 and 200x150 both 0,03.
        PickCase{"TieOfAreasToTheSquarer", "", rectangular, 1000, 10, "200x150", 9.25926},
        PickCase{"NoFlowTheSmallestRound", "", round, 0, 6, "100", 0},
        PickCase{"NoFlowTheSmallestRectangle", "", rectangular, 0, 6, "100x100", 0}),
    caseName);

// These lists are parsed from text. The two tie cases show that the squarer rectangle wins
// whatever its place in the list. SidesAsWritten keeps 200x400 as written, with F = 0,08 m² and v
// = 1000/288 = 3,47222.
INSTANTIATE_TEST_SUITE_P(
    OwnList, SmallestFittingSize,
    testing::Values(
        // Ø315: 0,0779 m².
        PickCase{"RoundFromTheList", "160\r\n315\r\n", round, 1000, 6, "315", 3.56440},
        PickCase{"TieWhateverTheOrder", "400x100\n200x200\n", rectangular, 1000, 7, "200x200",
                 6.94444},
        PickCase{"TieWhateverTheOrderReversed", "200x200\n400x100\n", rectangular, 1000, 7,
                 "200x200", 6.94444},
        // 1 m² takes 3600 m³/h at exactly 1 m/s: at the limit is within it.
        PickCase{"AtTheLimitExactly", "1200x1000\n1000x1000\n", rectangular, 3600, 1, "1000x1000",
                 1},
        PickCase{"SidesAsWritten", "200x400\n", rectangular, 1000, 7, "200x400", 3.47222}),
    caseName);

// 100 000 m³/h at 6 m/s wants 4,63 m²: Ø2000 has 3,1416 (8,84194 m/s),
// 2000x2000 has 4 (6,94444 m/s).
TEST(SizeThatFitsNot, NamesTheLargestAndItsVelocity) {
    const SizeSeries series = SizeSeries::defaults();
    // Neither shape holds 4,63 m², so both return no value rather than an oversized guess.
    EXPECT_FALSE(smallestFitting(series, round, 100000, 6).has_value());
    EXPECT_FALSE(smallestFitting(series, rectangular, 100000, 6).has_value());

    // largestOf reports the largest area with the velocity it would actually run at:
    // 100000/(3600·3,1416) = 8,84194.
    const auto largestRound = largestOf(series, round, 100000);
    ASSERT_TRUE(largestRound.has_value());
    EXPECT_EQ(largestRound->candidate->text, "2000");
    EXPECT_NEAR(largestRound->velocity, 8.84194, 5e-5);

    const auto largestRectangle = largestOf(series, rectangular, 100000);
    ASSERT_TRUE(largestRectangle.has_value());
    EXPECT_EQ(largestRectangle->candidate->text, "2000x2000");
    EXPECT_NEAR(largestRectangle->velocity, 6.94444, 5e-5);
}

// Of the largest areas too, the squarer: 400x100 and 200x200 are both 0,04.
TEST(SizeThatFitsNot, LargestOfEqualAreasIsTheSquarer) {
    const SizeSeries series = SizeSeries::read("400x100\n200x200\n");
    // The flow is 0 here because only the tie on area is tested.
    const auto largest = largestOf(series, rectangular, 0);
    ASSERT_TRUE(largest.has_value());
    EXPECT_EQ(largest->candidate->text, "200x200");
}

TEST(SizeThatFitsNot, ListWithoutTheShapeHasNothing) {
    // Round-only lines leave the rectangular list empty, and both functions then return no value
    // instead of throwing.
    const SizeSeries roundOnly = SizeSeries::read("200\n400\n");
    EXPECT_FALSE(smallestFitting(roundOnly, rectangular, 1000, 6).has_value());
    EXPECT_FALSE(largestOf(roundOnly, rectangular, 1000).has_value());
}

// As an office's editor saves it: a byte-order mark, CRLF, comments, blank
// lines, spaces and tabs around a size, the × sign.
TEST(SizeList, ReadsAFileAsEditorsSaveIt) {
    const SizeSeries series =
        SizeSeries::read("\xEF\xBB\xBF# наши размеры\r\n160\r\n\r\n  250\t\r\n"
                         "   # прямоугольные\r\n400x200\r\n500×300");
    EXPECT_EQ(textsOf(series, round), (std::vector<std::string>{"160", "250"}));
    EXPECT_EQ(textsOf(series, rectangular), (std::vector<std::string>{"400x200", "500×300"}));
    // The × sign is taken as a separator, while the text stays as written. The sizes are in
    // millimetres and are stored in metres, so 500 becomes 0,5 and 300 becomes 0,3.
    const duct::DuctSize& last = series.of(rectangular).back().size;
    EXPECT_DOUBLE_EQ(last.a, 0.5);
    EXPECT_DOUBLE_EQ(last.b, 0.3);
}

struct BadLineCase {
    const char* name;
    const char* list;
    const char* message;
};
std::ostream& operator<<(std::ostream& out, const BadLineCase& row) {
    return out << row.name;
}

// Passes only if read throws SizeListError with exactly this message. A read that does not throw
// is reported as a failure, and any other exception type escapes and fails the test.
void expectRefused(std::string_view list, const std::string& message) {
    try {
        SizeSeries::read(list);
        ADD_FAILURE() << "read without a failure";
    } catch (const SizeListError& error) {
        EXPECT_EQ(error.what(), message);
    }
}

class BadSizeLine : public testing::TestWithParam<BadLineCase> {};

TEST_P(BadSizeLine, SaysWhichLineAndWhy) {
    // Each case gives the opening of the message, up to the line quoted as written; the shared
    // hint after the closing quote is added here.
    expectRefused(GetParam().list, std::string(GetParam().message) +
                                       "»: ожидается размер в мм, например 200 или 400x200");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, BadSizeLine,
    testing::Values(BadLineCase{"LetterForDigit", "200\n250\n40O\n", "строка 3: «40O"},
                    BadLineCase{"CommentsAndBlankLinesCounted", "# свои\r\n\r\n400x\r\n",
                                "строка 3: «400x"},
                    BadLineCase{"Negative", "-200", "строка 1: «-200"},
                    BadLineCase{"Zero", "100\n0\n", "строка 2: «0"},
                    BadLineCase{"MetresForMillimetres", "0,2", "строка 1: «0,2"},
                    BadLineCase{"CommentAfterASize", "200 # круглый", "строка 1: «200 # круглый"}),
    caseName);

TEST(SizeList, WithoutSizesIsRefused) {
    const std::string message =
        "в списке нет ни одного размера: ожидается по размеру в строке, например 200 или 400x200";
    // Empty text, blank lines alone and comments alone all give the same message about a list with
    // no sizes, which differs from the message for a bad line.
    for (const char* list : {"", "\r\n\n  \n", "# размеры\n#\n"}) {
        SCOPED_TRACE(list);
        expectRefused(list, message);
    }
}

} // namespace
} // namespace velor::network
