/*
 * Checks how the texts of one transition section, either a round diameter or rectangle sides h and
 * b, become area, size and equivalent diameter, as displayText prints them with a decimal comma.
 * readTransitionSection gives rounded measures or nothing, or it throws. readPlainArea gives an
 * unrounded area. readTransition and readPlainAreas read two ends, and the first end is checked
 * and converted before the second. The rows also fix which text is looked at first and the exact
 * message of each failure, so a change of order shows up here.
 */
#include "geometry/section_reading.h"
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velor {
namespace {

// Builds the texts of a round section, with the round flag set, the diameter filled and both sides
// left empty.
SectionTexts round(std::string diameter) {
    return {true, std::move(diameter), "", ""};
}
// Builds the texts of a rectangular section, with the flag cleared, the diameter empty and h and b
// filled in that order.
SectionTexts rectangular(std::string h, std::string b) {
    return {false, "", std::move(h), std::move(b)};
}

// Expected values are the exact strings displayText prints for each measure, so they pin the
// rounding as well as the value.
struct MeasuresCase {
    const char* name;
    SectionTexts texts;
    SectionPlace place;
    const char* area;
    const char* size;
    const char* equivalentDiameter;
};
// Lets gtest print a row by its name when it reports a case.
std::ostream& operator<<(std::ostream& out, const MeasuresCase& row) {
    return out << row.name;
}

class TransitionSection : public testing::TestWithParam<MeasuresCase> {};

TEST_P(TransitionSection, GivesItsMeasures) {
    const MeasuresCase& row = GetParam();
    const std::optional<SectionMeasures> measures =
        readTransitionSection(row.texts, row.place, SectionUse::WithEquivalentDiameter);
    // The assertion is fatal, so the lines below never dereference an empty optional.
    ASSERT_TRUE(measures.has_value());
    EXPECT_EQ(displayText(measures->area), row.area);
    EXPECT_EQ(displayText(measures->size), row.size);
    EXPECT_EQ(displayText(measures->equivalentDiameter), row.equivalentDiameter);
}

// Round sections give the diameter as both size and equivalent diameter. The first end keeps
// fifteen places of π·d²/4 and the second keeps five: for 0,08 the area 0,0050265482457… becomes
// 0,00503. "00" passes the text check that rejects "0" below, and yields zero area. With the round
// flag set, the unreadable side "abc" is never looked at.
INSTANTIATE_TEST_SUITE_P(
    Round, TransitionSection,
    testing::Values(
        MeasuresCase{"StartDiameterFirst", round("0,08"), SectionPlace::First, "0,005026548245744",
                     "0,08", "0,08"},
        // Five places only: the second of two equal sections comes out larger.
        MeasuresCase{"StartDiameterSecond", round("0,08"), SectionPlace::Second, "0,00503", "0,08",
                     "0,08"},
        MeasuresCase{"TenthFirst", round("0,1"), SectionPlace::First, "0,007853981633974", "0,1",
                     "0,1"},
        // ... and here smaller.
        MeasuresCase{"TenthSecond", round("0,1"), SectionPlace::Second, "0,00785", "0,1", "0,1"},
        MeasuresCase{"ZerosPassTheTextTest", round("00"), SectionPlace::First, "0", "0", "0"},
        MeasuresCase{"SidesIgnored", SectionTexts{true, "0,2", "abc", ""}, SectionPlace::Second,
                     "0,03142", "0,2", "0,2"}),
    caseName);

// Rectangles round the area h·b to three places at either end and take the larger side as size.
// The expected equivalent diameters fit 2·h·b/(h+b) at three places: 0,2 and 0,1 give 0,04/0,3 =
// 0,1333, shown as 0,133. Likewise 0,4 and 0,2 give 0,2667, shown as 0,267. The area 0,0006 rounds
// up to 0,001, and 0,0004 rounds down to 0. A filled diameter is ignored when the flag is cleared.
INSTANTIATE_TEST_SUITE_P(
    Rectangular, TransitionSection,
    testing::Values(MeasuresCase{"WideSection", rectangular("0,2", "0,1"), SectionPlace::First,
                                 "0,02", "0,2", "0,133"},
                    MeasuresCase{"TallerB", rectangular("0,4", "0,5"), SectionPlace::Second, "0,2",
                                 "0,5", "0,444"},
                    MeasuresCase{"EquivalentRoundsUp", rectangular("0,4", "0,2"),
                                 SectionPlace::First, "0,08", "0,4", "0,267"},
                    // 0,0004 m² and 0,0006 m² at three places, the same at either end.
                    MeasuresCase{"TinyAreaRoundsToZero", rectangular("0,02", "0,02"),
                                 SectionPlace::Second, "0", "0,02", "0,02"},
                    MeasuresCase{"TinyAreaRoundsUp", rectangular("0,03", "0,02"),
                                 SectionPlace::First, "0,001", "0,03", "0,024"},
                    MeasuresCase{"DiameterIgnored", SectionTexts{false, "", "0,2", "0,3"},
                                 SectionPlace::First, "0,06", "0,3", "0,24"}),
    caseName);

// These texts fail the text check, so reading returns nothing rather than throwing.
struct SilentCase {
    const char* name;
    SectionTexts texts;
};
std::ostream& operator<<(std::ostream& out, const SilentCase& row) {
    return out << row.name;
}

class FailedTextTest : public testing::TestWithParam<SilentCase> {};

TEST_P(FailedTextTest, GivesNothing) {
    // Every row must give nothing for both uses and at both ends, so the check does not depend on
    // place or use.
    for (const SectionUse use : {SectionUse::WithEquivalentDiameter, SectionUse::AreaAndSize}) {
        EXPECT_FALSE(readTransitionSection(GetParam().texts, SectionPlace::First, use).has_value());
        EXPECT_FALSE(
            readTransitionSection(GetParam().texts, SectionPlace::Second, use).has_value());
    }
}

// Empty text, a bare zero, a minus sign, a leading comma and a leading space are all turned away
// without a throw. In the last row h is unreadable, but the empty b is found first, so nothing is
// returned instead of a conversion failure.
INSTANTIATE_TEST_SUITE_P(
    Sections, FailedTextTest,
    testing::Values(SilentCase{"EmptyDiameter", round("")}, SilentCase{"ZeroDiameter", round("0")},
                    SilentCase{"NegativeDiameter", round("-0,5")},
                    SilentCase{"LeadingComma", round(",5")},
                    SilentCase{"LeadingSpace", round(" 1")},
                    SilentCase{"EmptyH", rectangular("", "0,1")},
                    SilentCase{"ZeroB", rectangular("0,1", "0")},
                    // Both sides are tested before either is converted.
                    SilentCase{"UnreadableHThenEmptyB", rectangular("abc", "")}),
    caseName);

// Rows whose texts pass the check but then fail in conversion or arithmetic; message is the exact
// what() text expected.
struct FailureCase {
    const char* name;
    SectionTexts texts;
    const char* message;
};
std::ostream& operator<<(std::ostream& out, const FailureCase& row) {
    return out << row.name;
}

class UnreadableSection : public testing::TestWithParam<FailureCase> {};

TEST_P(UnreadableSection, FailsWithTheReportedMessage) {
    try {
        readTransitionSection(GetParam().texts, SectionPlace::First,
                              SectionUse::WithEquivalentDiameter);
        // Reached only when the call returns normally. An exception of another type than Failure
        // is not caught here and fails the test.
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), GetParam().message);
    }
}

// When both sides are unreadable, h is reported, so here h is converted before b. This is the
// reverse of readPlainArea below. Two zero sides pass the check, and the equivalent diameter then
// divides zero by a zero sum, which gives an invalid operation. "1E400" lies beyond the double
// range and overflows.
INSTANTIATE_TEST_SUITE_P(
    Sections, UnreadableSection,
    testing::Values(
        FailureCase{"LetterInDiameter", round("1а"), "'1а' is not a valid floating point value"},
        FailureCase{"HConvertedFirst", rectangular("1а", "x"),
                    "'1а' is not a valid floating point value"},
        FailureCase{"BothSidesZero", rectangular("00", "0,0"), "Invalid floating point operation"},
        FailureCase{"DiameterBeyondDoubles", round("1E400"), "Floating point overflow"},
        // An area of some 31416 m² has no room for fifteen decimal places.
        FailureCase{"AreaTooLargeToRound", round("200"), "Invalid floating point operation"}),
    caseName);

// Without E a rectangle of two zero sides is an area of 0, not a failure; the
// expansion search goes on with it.
TEST(AreaAndSize, ZeroSidesGiveAZeroArea) {
    // With AreaAndSize the sides "00" and "0,0" that throw above give an area and size of zero
    // instead.
    const std::optional<SectionMeasures> measures = readTransitionSection(
        rectangular("00", "0,0"), SectionPlace::First, SectionUse::AreaAndSize);
    ASSERT_TRUE(measures.has_value());
    EXPECT_EQ(displayText(measures->area), "0");
    EXPECT_EQ(displayText(measures->size), "0");
}

TEST(AreaAndSize, SameAreaAndSizeAsWithE) {
    // For a wide rectangle, a tiny rectangle and the start diameter, the second end must give the
    // same area and size whichever use is asked. The equivalent diameter changes nothing else.
    for (const SectionTexts& texts :
         {rectangular("0,2", "0,1"), rectangular("0,03", "0,02"), round("0,08")}) {
        const auto with =
            readTransitionSection(texts, SectionPlace::Second, SectionUse::WithEquivalentDiameter);
        const auto without =
            readTransitionSection(texts, SectionPlace::Second, SectionUse::AreaAndSize);
        ASSERT_TRUE(with && without);
        EXPECT_EQ(with->area, without->area);
        EXPECT_EQ(with->size, without->size);
    }
}

// area is the displayText of the unrounded area that readPlainArea returns.
struct PlainAreaCase {
    const char* name;
    SectionTexts texts;
    const char* area;
};
std::ostream& operator<<(std::ostream& out, const PlainAreaCase& row) {
    return out << row.name;
}

class PlainArea : public testing::TestWithParam<PlainAreaCase> {};

TEST_P(PlainArea, IsNotRounded) {
    const std::optional<double> area = readPlainArea(GetParam().texts);
    ASSERT_TRUE(area.has_value());
    EXPECT_EQ(displayText(*area), GetParam().area);
}

// readPlainArea does no text check and no rounding. The area of 0,2 keeps all digits as
// 0,0314159265358979, and a negative diameter gives the same area because it is squared. A zero
// diameter gives 0, and 0,02 × 0,02 keeps 0,0004 where the rounded reading above shows 0.
INSTANTIATE_TEST_SUITE_P(Sections, PlainArea,
                         testing::Values(PlainAreaCase{"Round", round("0,2"), "0,0314159265358979"},
                                         PlainAreaCase{"NegativeDiameterIsNotTested", round("-0,2"),
                                                       "0,0314159265358979"},
                                         PlainAreaCase{"ZeroDiameter", round("0"), "0"},
                                         PlainAreaCase{"Rectangular", rectangular("0,4", "0,2"),
                                                       "0,08"},
                                         PlainAreaCase{"TinyRectangleKeepsItsArea",
                                                       rectangular("0,02", "0,02"), "0,0004"}),
                         caseName);

// Only an empty diameter gives nothing here. Empty sides throw instead, as the next test shows.
TEST(PlainArea, EmptyDiameterGivesNothing) {
    EXPECT_FALSE(readPlainArea(round("")).has_value());
}

// Sides are converted b first: with both unreadable the message names 'b?'. An empty side is
// converted and fails with '' rather than giving nothing.
TEST(PlainArea, UnreadableSidesFailBFirst) {
    const struct {
        SectionTexts texts;
        const char* message;
    } rows[] = {
        {rectangular("0,4", ""), "'' is not a valid floating point value"},
        {rectangular("", "0,2"), "'' is not a valid floating point value"},
        {rectangular("h?", "b?"), "'b?' is not a valid floating point value"},
    };
    for (const auto& row : rows) {
        try {
            readPlainArea(row.texts);
            // ADD_FAILURE does not stop the test, so the remaining rows still run after a row that
            // does not throw.
            ADD_FAILURE() << "no failure for " << row.message;
        } catch (const ConversionError& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
    }
}

// Both ends: the first is tested and converted before the second is looked at,
// so a first section that ends the search hides any fault of the second.
struct BothEndsCase {
    const char* name;
    SectionTexts first;
    SectionTexts second;
    // read tells whether readTransition should return both ends or nothing.
    bool read;
};
std::ostream& operator<<(std::ostream& out, const BothEndsCase& row) {
    return out << row.name;
}

class BothEnds : public testing::TestWithParam<BothEndsCase> {};

TEST_P(BothEnds, ReadFirstThenSecond) {
    const BothEndsCase& row = GetParam();
    const std::optional<TransitionSections> sections =
        readTransition(row.first, row.second, SectionUse::WithEquivalentDiameter);
    // A fatal assertion, so a row expected to read nothing never reaches the dereferences below.
    ASSERT_EQ(sections.has_value(), row.read);
    if (row.read) {
        // Each end rounded at its own place.
        EXPECT_EQ(displayText(sections->first.area), "0,005026548245744");
        EXPECT_EQ(displayText(sections->second.area), "0,00503");
    }
}

// In the second row the first end's "0" fails its check, so the second's unreadable text is never
// converted and nothing is thrown. In the third row the empty b of the second end gives nothing
// after a good first end.
INSTANTIATE_TEST_SUITE_P(Transition, BothEnds,
                         testing::Values(BothEndsCase{"BothRead", round("0,08"), round("0,08"),
                                                      true},
                                         BothEndsCase{"FirstFailsItsTestBeforeSecondConverts",
                                                      round("0"), round("1а"), false},
                                         BothEndsCase{"SecondFailsItsTest", round("0,08"),
                                                      rectangular("0,1", ""), false}),
                         caseName);

TEST(BothEnds, UnreadableFirstFailsBeforeSecondEnds) {
    // An unreadable first end throws even though the second end's empty diameter would only give
    // nothing. This holds for both readers.
    EXPECT_THROW(readTransition(round("x"), round(""), SectionUse::AreaAndSize), ConversionError);
    EXPECT_THROW(readPlainAreas(round("x"), round("")), ConversionError);
}

TEST(BothPlainAreas, ReadFirstThenSecond) {
    // The first end is a rectangle kept at 0,08 and the second a round end with its full unrounded
    // area.
    const std::optional<PlainAreas> areas = readPlainAreas(rectangular("0,4", "0,2"), round("0,2"));
    ASSERT_TRUE(areas.has_value());
    EXPECT_EQ(displayText(areas->first), "0,08");
    EXPECT_EQ(displayText(areas->second), "0,0314159265358979");
    // The empty first diameter ends the reading before the second end's "x" would throw. An empty
    // second diameter after a good first end also gives nothing.
    EXPECT_FALSE(readPlainAreas(round(""), round("x")).has_value());
    EXPECT_FALSE(readPlainAreas(round("0,2"), round("")).has_value());
}

} // namespace
} // namespace velor
