/*
 * Tests the conversion between Windows-1251 (cp1251) bytes and UTF-8, the UTF-8 checks isUtf8 and
 * isUtf8Piece, and the piece-by-piece guesser EncodingGuess. Table rows run through both
 * converters, and loops over every high byte check that the code page maps one to one onto
 * characters, with 0x98 as the single byte that reads as U+FFFD. Text the code page cannot hold is
 * checked in one direction only, where it turns into '?' or a look-alike. The guess rows give, for
 * each piece fed, the verdict expected after it and the verdict from finish.
 */
#include "support/case_name.h"
#include "text/text_encoding.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace velor::text {
namespace {

// Wraps the appending converter in a fresh string so each check compares whole results;
// AppendsToWhatIsThere covers the append itself.
std::string utf8FromCp1251(std::string_view cp1251) {
    std::string out;
    appendUtf8FromCp1251(out, cp1251);
    return out;
}

std::string cp1251FromUtf8(std::string_view utf8) {
    std::string out;
    appendCp1251FromUtf8(out, utf8);
    return out;
}

// The code page's text pieces in both encodings.
struct TextCase {
    // Only the name is printed by operator<< and passed to caseName, so a failing row is reported
    // by name rather than by its bytes.
    const char* name;
    std::string cp1251;
    std::string utf8;
};
std::ostream& operator<<(std::ostream& out, const TextCase& row) {
    return out << row.name;
}

// Each row runs in both directions, so every row here must map exactly one way and back.
class BothWays : public testing::TestWithParam<TextCase> {};

TEST_P(BothWays, Cp1251ToUtf8) {
    EXPECT_EQ(utf8FromCp1251(GetParam().cp1251), GetParam().utf8);
}

TEST_P(BothWays, Utf8ToCp1251) {
    EXPECT_EQ(cp1251FromUtf8(GetParam().utf8), GetParam().cp1251);
}

// Byte strings are split after an escape such as "\xF5" because a hex escape takes every following
// hex digit: "\xF5200" would be a single out-of-range escape, not the letter followed by "200".
INSTANTIATE_TEST_SUITE_P(
    Texts, BothWays,
    testing::Values(
        TextCase{"Ascii", "element;flow\r\n400x200;1,5", "element;flow\r\n400x200;1,5"},
        TextCase{"Empty", "", ""},
        TextCase{"SizeWithCyrillicHa",
                 "400\xF5"
                 "200",
                 "400х200"},
        TextCase{"Flow", "\xD0\xE0\xF1\xF5\xEE\xE4", "Расход"}, TextCase{"CapitalYo", "\xA8", "Ё"},
        TextCase{"SmallYo", "\xB8", "ё"}, TextCase{"NumeroSign", "\xB9 1", "№ 1"},
        TextCase{"NoBreakSpace",
                 "1\xA0"
                 "200",
                 "1\u00A0200"},
        TextCase{"FirstAndLastLetters", "\xC0\xDF\xE0\xFF", "АЯая"}, TextCase{"Euro", "\x88", "€"},
        TextCase{"Dash", "\x97", "—"}, TextCase{"Quotes", "\xAB\xEA\xEC\xF1\xBB", "«кмс»"},
        TextCase{"Ukrainian", "\xA5\xB4\xAA\xBA\xB2\xB3\xAF\xBF", "ҐґЄєІіЇї"},
        TextCase{"LongAsciiAroundLetter", std::string(21, 'a') + "\xFF" + std::string(13, 'b'),
                 std::string(21, 'a') + "я" + std::string(13, 'b')}),
    caseName);

// Bytes below 0x80 must come out as the same single byte, and each assigned byte at or above 0x80
// as a longer, valid UTF-8 sequence that converts back to that byte. 0x98 is skipped because it
// reads as U+FFFD, which converts back to '?'.
TEST(Cp1251, EveryAssignedByteComesBack) {
    for (int byte = 0; byte < 0x100; ++byte) {
        if (byte == 0x98)
            continue;
        const std::string one(1, static_cast<char>(byte));
        const std::string utf8 = utf8FromCp1251(one);
        EXPECT_TRUE(isUtf8(utf8)) << byte;
        EXPECT_EQ(utf8.size() == 1, byte < 0x80) << byte;
        EXPECT_EQ(cp1251FromUtf8(utf8), one) << byte;
    }
}

// Compares each high byte's character with all earlier ones: 0x80 to 0xFF is 128 bytes, minus
// 0x98, leaving 127 distinct characters, which is what lets UTF-8 convert back to a single byte
// unambiguously.
TEST(Cp1251, EveryByteIsItsOwnCharacter) {
    std::vector<std::string> seen;
    for (int byte = 0x80; byte < 0x100; ++byte) {
        if (byte == 0x98)
            continue;
        const std::string utf8 = utf8FromCp1251(std::string(1, static_cast<char>(byte)));
        for (const std::string& other : seen)
            EXPECT_NE(utf8, other) << byte;
        seen.push_back(utf8);
    }
    EXPECT_EQ(seen.size(), 127u);
}

TEST(Cp1251, TheUnassignedByteReadsAsReplacement) {
    EXPECT_EQ(utf8FromCp1251("a\x98z"), "a\uFFFDz");
    EXPECT_EQ(cp1251FromUtf8("a\uFFFDz"), "a?z");
}

// Both converters append and leave what is already in the string untouched, whichever encoding it
// holds.
TEST(Cp1251, AppendsToWhatIsThere) {
    std::string out = "Расход;";
    appendUtf8FromCp1251(out, "\xEC/\xF7");
    EXPECT_EQ(out, "Расход;м/ч");
    std::string back = "\xD0;";
    appendCp1251FromUtf8(back, "м/ч");
    EXPECT_EQ(back, "\xD0;\xEC/\xF7");
}

// Rows convert from UTF-8 to cp1251 only; the cp1251 side is lossy and does not convert back to
// the same UTF-8.
struct UnwritableCase {
    const char* name;
    std::string utf8;
    std::string cp1251;
};
std::ostream& operator<<(std::ostream& out, const UnwritableCase& row) {
    return out << row.name;
}

class WrittenAsQuestionMark : public testing::TestWithParam<UnwritableCase> {};

// Characters the code page lacks become '?', except the look-alikes, which become the nearest code
// page character: "м²" gives the letter followed by '2', "×" gives 'x' and "→" gives '>'.
TEST_P(WrittenAsQuestionMark, WhatTheCodePageLacks) {
    EXPECT_EQ(cp1251FromUtf8(GetParam().utf8), GetParam().cp1251);
}

// A well-formed character becomes a single '?' whatever its UTF-8 length: the four-byte U+1F600 in
// "a\U0001F600b" gives "a?b".
INSTANTIATE_TEST_SUITE_P(Characters, WrittenAsQuestionMark,
                         testing::Values(UnwritableCase{"GreekZeta", "ζ=0,5", "?=0,5"},
                                         UnwritableCase{"FourByteCharacter", "a\U0001F600b", "a?b"},
                                         UnwritableCase{"NarrowNoBreakSpace", "1\u202F200",
                                                        "1?200"}),
                         caseName);

// Our own messages' units and signs as a person types them in the code page.
INSTANTIATE_TEST_SUITE_P(LookAlikes, WrittenAsQuestionMark,
                         testing::Values(UnwritableCase{"Squared", "м²",
                                                        "\xEC"
                                                        "2"},
                                         UnwritableCase{"Cubed", "м³/ч",
                                                        "\xEC"
                                                        "3/\xF7"},
                                         UnwritableCase{"MultiplicationSign", "400×200", "400x200"},
                                         UnwritableCase{"Arrow", "A → B", "A > B"}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(
    IllFormed, WrittenAsQuestionMark,
    testing::Values(UnwritableCase{"LoneContinuation", "a\x80z", "a?z"},
                    UnwritableCase{"LeadWithoutContinuation", "\xD0z", "?z"},
                    UnwritableCase{"CutAtTheEnd", "z\xE2\x80", "z??"},
                    UnwritableCase{"Overlong", "\xC0\xAF", "??"},
                    UnwritableCase{"Surrogate", "\xED\xA0\x80", "???"},
                    UnwritableCase{"BeyondUnicode", "\xF4\x90\x80\x80", "????"},
                    UnwritableCase{"Cp1251Text", "\xD0\xE0\xF1\xF5\xEE\xE4", "??????"}),
    caseName);

// A whole text must be well-formed to its last byte; a piece may also end inside a sequence that
// the next piece could still complete.
struct Utf8Case {
    const char* name;
    std::string bytes;
    bool whole; // isUtf8
    bool piece; // isUtf8Piece
};
std::ostream& operator<<(std::ostream& out, const Utf8Case& row) {
    return out << row.name;
}

class WellFormed : public testing::TestWithParam<Utf8Case> {};

TEST_P(WellFormed, WholeAndPiece) {
    EXPECT_EQ(isUtf8(GetParam().bytes), GetParam().whole);
    EXPECT_EQ(isUtf8Piece(GetParam().bytes), GetParam().piece);
}

// "Расхо\xD0" ends on a lead byte, so it fails as a whole but passes as a piece; "\xD0z" fails
// both, since 'z' cannot continue the sequence. "a\xE0\x80" fails even as a piece because E0 80
// can only start an overlong form. F4 8F BF BF, U+10FFFF, is the last accepted character, and the
// byte order mark is accepted as an ordinary character.
INSTANTIATE_TEST_SUITE_P(
    Bytes, WellFormed,
    testing::Values(Utf8Case{"Empty", "", true, true}, Utf8Case{"Ascii", "flow;1200", true, true},
                    Utf8Case{"Cyrillic", "Расход", true, true},
                    Utf8Case{"ThreeBytes", "№ ζ €", true, true},
                    Utf8Case{"FourBytes", "\U0001F600", true, true},
                    Utf8Case{"LastCharacter", "\xF4\x8F\xBF\xBF", true, true},
                    Utf8Case{"ByteOrderMark", "\xEF\xBB\xBF", true, true},
                    Utf8Case{"CutTwoByte", "Расхо\xD0", false, true},
                    Utf8Case{"CutThreeByte", "a\xE2\x84", false, true},
                    Utf8Case{"CutFourByte", "a\xF0\x9F\x98", false, true},
                    Utf8Case{"Cp1251", "\xD0\xE0\xF1\xF5\xEE\xE4", false, false},
                    Utf8Case{"LoneContinuation", "\x80", false, false},
                    Utf8Case{"OverlongTwoByte", "\xC1\xBF", false, false},
                    Utf8Case{"OverlongThreeByte", "\xE0\x9F\xBF", false, false},
                    Utf8Case{"OverlongFourByte", "\xF0\x8F\xBF\xBF", false, false},
                    Utf8Case{"Surrogate", "\xED\xA0\x80", false, false},
                    Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80", false, false},
                    Utf8Case{"LeadF5", "\xF5\x80\x80\x80", false, false},
                    Utf8Case{"CutThenAscii", "\xD0z", false, false},
                    Utf8Case{"CutOverlongAtTheEnd", "a\xE0\x80", false, false},
                    Utf8Case{"LongAsciiThenCut", std::string(40, 'a') + "\xD0", false, true}),
    caseName);

// A text's pieces as read, and the verdict after each.
struct GuessCase {
    // verdicts holds one expected result per entry of pieces, checked after each piece is fed;
    // atTheEnd is the expected result of finish.
    const char* name;
    std::vector<std::string> pieces;
    std::vector<TextEncoding> verdicts;
    TextEncoding atTheEnd;
};
std::ostream& operator<<(std::ostream& out, const GuessCase& row) {
    return out << row.name;
}

class Guess : public testing::TestWithParam<GuessCase> {};

// Checks that feed returns the same verdict that verdict() reports straight after it.
TEST_P(Guess, PieceByPiece) {
    EncodingGuess guess;
    // Stops the row before indexing past verdicts when the two lists differ in length.
    ASSERT_EQ(GetParam().pieces.size(), GetParam().verdicts.size());
    for (std::size_t index = 0; index < GetParam().pieces.size(); ++index) {
        EXPECT_EQ(guess.feed(GetParam().pieces[index]), GetParam().verdicts[index]) << index;
        EXPECT_EQ(guess.verdict(), GetParam().verdicts[index]) << index;
    }
    // finish decides on bytes that feed held back: in Cp1251LastByte the piece ends on \xDF, which
    // could start a UTF-8 sequence, so feed gives unknown and finish, with no more bytes to come,
    // gives cp1251.
    EXPECT_EQ(guess.finish(), GetParam().atTheEnd);
}

// Short names keep each row of the table below on one line.
constexpr TextEncoding unknown = TextEncoding::Unknown;
constexpr TextEncoding utf8 = TextEncoding::Utf8;
constexpr TextEncoding cp1251 = TextEncoding::Cp1251;

// Text that is all ASCII stays unknown even at the end. A byte order mark or well-formed non-ASCII
// text gives utf8, and ill-formed bytes give cp1251. A sequence cut across pieces is held back
// until the next piece decides it: "\xE2", "\x84" stay unknown until "\x96 1" completes them,
// while "a\xD0" then "z" gives cp1251. Once given, a verdict does not change with later pieces.
INSTANTIATE_TEST_SUITE_P(
    Texts, Guess,
    testing::Values(
        GuessCase{"AsciiOnly", {"element;flow\r\n", "duct;1200\r\n"}, {unknown, unknown}, unknown},
        GuessCase{"Nothing", {}, {}, unknown},
        GuessCase{"Utf8Cyrillic", {"element;flow\r\n", "отвод;1200"}, {unknown, utf8}, utf8},
        GuessCase{"Utf8ByteOrderMark",
                  {"\xEF\xBB\xBF"
                   "element"},
                  {utf8},
                  utf8},
        GuessCase{"Cp1251Cyrillic",
                  {"element;flow\r\n", "\xEE\xF2\xE2\xEE\xE4;1200"},
                  {unknown, cp1251},
                  cp1251},
        GuessCase{"Cp1251SizeLetter",
                  {"size\r\n400\xF5"
                   "200"},
                  {cp1251},
                  cp1251},
        // "Я«" happens to be a well-formed pair; the piece's other bytes are not.
        GuessCase{"Cp1251WellFormedPairFirst", {"\xDF\xAB \xEE\xF2\xE2\xEE\xE4"}, {cp1251}, cp1251},
        GuessCase{"Utf8CutAtThePieceEnd",
                  {"element;\xD0", "\xBE\xD1\x82\xD0\xB2\xD0\xBE\xD0\xB4"},
                  {unknown, utf8},
                  utf8},
        GuessCase{"Utf8CutByTwoPieces", {"\xE2", "\x84", "\x96 1"}, {unknown, unknown, utf8}, utf8},
        GuessCase{"Cp1251CutLooking", {"a\xD0", "z"}, {unknown, cp1251}, cp1251},
        GuessCase{"Cp1251LastByte", {"duct\r\n\xDF"}, {unknown}, cp1251},
        GuessCase{"VerdictStays", {"\xD0\xB0", "\xE0\xF1"}, {utf8, utf8}, utf8},
        GuessCase{"Cp1251VerdictStays", {"\xE0\xF1", "\xD0\xB0"}, {cp1251, cp1251}, cp1251}),
    caseName);

} // namespace
} // namespace velor::text
