/*
 * Checks parseNumber, passesTextTest and displayText. parseNumber reads comma-decimal text to the
 * nearest double, rejects malformed text with a ConversionError that quotes it, and raises a
 * FloatError overflow when the value fits a long double but not a double. passesTextTest compares
 * text with zero by character code. displayText writes fifteen significant digits in fixed or E
 * notation with a comma. Two randomised tests check the reading against std::from_chars and the
 * double display against the long double display.
 */
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "support/case_name.h"
#include "support/xorshift.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace velor {
namespace {

struct ReadCase {
    const char* name;
    const char* text;
    double value;
};
std::ostream& operator<<(std::ostream& out, const ReadCase& row) {
    return out << row.name;
}

class ReadsNumbers : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsNumbers, ToTheNearestDouble) {
    const double read = parseNumber(GetParam().text);
    EXPECT_EQ(read, GetParam().value);
    // EXPECT_EQ treats -0.0 and 0.0 as equal, so only the sign-bit check tells the NegativeZero
    // case apart from a plain zero.
    EXPECT_EQ(std::signbit(read), std::signbit(GetParam().value));
}

// Either side of the comma may be empty, and an exponent letter with no digits adds nothing ("7E"
// reads 7). A value too small even for long double reads as zero rather than failing.
INSTANTIATE_TEST_SUITE_P(
    Conversion, ReadsNumbers,
    testing::Values(ReadCase{"Fraction", "1,5", 1.5}, ReadCase{"SurroundingSpaces", "  1,5  ", 1.5},
                    ReadCase{"LoneComma", ",", 0.0}, ReadCase{"TrailingComma", "5,", 5.0},
                    ReadCase{"LeadingComma", ",5", 0.5}, ReadCase{"Negative", "-0,25", -0.25},
                    ReadCase{"PlusSign", "+2", 2.0}, ReadCase{"TableBreakpoint", "0,1", 0.1},
                    ReadCase{"Exponent", "1,5e-2", 0.015}, ReadCase{"UpperExponent", "2E3", 2000.0},
                    ReadCase{"ExponentWithoutDigits", "7E", 7.0},
                    ReadCase{"NegativeZero", "-0", -0.0},
                    ReadCase{"LargestDouble", "1,7976931348623157E308", DBL_MAX},
                    ReadCase{"UnderflowToZero", "1E-400", 0.0},
                    ReadCase{"BeyondExtendedButTiny", "1E-5000", 0.0},
                    ReadCase{"LeadingZeros", "007,50", 7.5}),
    caseName);

struct RejectCase {
    const char* name;
    const char* text;
};
std::ostream& operator<<(std::ostream& out, const RejectCase& row) {
    return out << row.name;
}

class RejectsText : public testing::TestWithParam<RejectCase> {};

TEST_P(RejectsText, WithTheConversionMessage) {
    try {
        parseNumber(GetParam().text);
        FAIL() << "no failure for '" << GetParam().text << "'";
    } catch (const ConversionError& error) {
        // The message quotes the text exactly as given, surrounding spaces included, not a trimmed
        // form.
        EXPECT_EQ(std::string(error.what()),
                  "'" + std::string(GetParam().text) + "' is not a valid floating point value");
    }
}

// A decimal point is rejected like any letter. 1E5000, beyond even the long double range, fails
// here as a conversion error, unlike the values of the next test.
INSTANTIATE_TEST_SUITE_P(
    Conversion, RejectsText,
    testing::Values(RejectCase{"Empty", ""}, RejectCase{"OnlySpaces", "   "},
                    RejectCase{"LoneMinus", "-"}, RejectCase{"Letters", "abc"},
                    RejectCase{"TwoSeparators", "1,2,3"}, RejectCase{"DecimalPoint", "0.45"},
                    RejectCase{"ThousandsSeparator", "1 000"}, RejectCase{"OnlyExponent", "E5"},
                    RejectCase{"DoubleSign", "--1"}, RejectCase{"TrailingLetter", "1,5x"},
                    RejectCase{"SignInsideExponent", "1e+-2"},
                    RejectCase{"BeyondExtendedRange", "1E5000"},
                    RejectCase{"CyrillicText", "один"}),
    caseName);

TEST(Conversion, BeyondDoubleRangeOverflowsWhenStored) {
    // These values fit a long double but not a double: 1,8E308 is just past DBL_MAX, about
    // 1,797E308. So reading succeeds, and storing the value as a double overflows, for either
    // sign.
    for (const char* text : {"1E400", "-1E400", "1,8E308"}) {
        try {
            parseNumber(text);
            ADD_FAILURE() << "no failure for " << text;
        } catch (const FloatError& error) {
            EXPECT_EQ(error.fault(), FloatFault::Overflow) << text;
            EXPECT_STREQ(error.what(), "Floating point overflow") << text;
        }
    }
}

struct TextTestCase {
    const char* text;
    bool passes;
};
std::ostream& operator<<(std::ostream& out, const TextTestCase& row) {
    return out << '"' << row.text << '"';
}

class TextTest : public testing::TestWithParam<TextTestCase> {};

// The cases fit a comparison of the text with "0" by character code that passes only when the text
// is greater. "" and "0" fail while "00" and "0," pass. Texts opening with a space, sign, comma or
// point fail because those codes lie below the digit zero. Letters, including the bytes of a
// Cyrillic one, lie above it and pass.
TEST_P(TextTest, ComparesWithZeroByCharacterCode) {
    EXPECT_EQ(passesTextTest(GetParam().text), GetParam().passes) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Failing, TextTest,
                         testing::Values(TextTestCase{"", false}, TextTestCase{"0", false},
                                         TextTestCase{"-0,5", false}, TextTestCase{",5", false},
                                         TextTestCase{" 1", false}, TextTestCase{"+1", false},
                                         TextTestCase{".5", false}));
INSTANTIATE_TEST_SUITE_P(Passing, TextTest,
                         testing::Values(TextTestCase{"0,5", true}, TextTestCase{"0,", true},
                                         TextTestCase{"00", true}, TextTestCase{"0,0", true},
                                         TextTestCase{"1", true}, TextTestCase{"12", true},
                                         TextTestCase{"abc", true}, TextTestCase{"Ж", true}));

struct DisplayCase {
    const char* name;
    double value;
    const char* shown;
};
std::ostream& operator<<(std::ostream& out, const DisplayCase& row) {
    return out << row.name;
}

class Display : public testing::TestWithParam<DisplayCase> {};

// Negative zero shows without a sign. 0.245 and 0.1 + 0.2 show short because their binary error
// lies past the fifteenth digit. 2/3 shows its fifteenth digit rounded up.
TEST_P(Display, WritesTheGeneralNumberFormat) {
    EXPECT_EQ(displayText(GetParam().value), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Fixed, Display,
    testing::Values(DisplayCase{"Zero", 0.0, "0"}, DisplayCase{"NegativeZero", -0.0, "0"},
                    DisplayCase{"One", 1.0, "1"}, DisplayCase{"Tenth", 0.1, "0,1"},
                    DisplayCase{"Half", 0.5, "0,5"},
                    DisplayCase{"NotTheExactExpansion", 0.245, "0,245"},
                    DisplayCase{"SmallestFixed", 0.0001, "0,0001"},
                    DisplayCase{"Negative", -0.5, "-0,5"}, DisplayCase{"Hundred", 100.0, "100"},
                    DisplayCase{"WholeAndFraction", 11.421, "11,421"},
                    DisplayCase{"SumOfTenths", 0.1 + 0.2, "0,3"},
                    DisplayCase{"FifteenDigits", 2.0 / 3.0, "0,666666666666667"},
                    DisplayCase{"LargestFixed", 999999999999999.0, "999999999999999"}),
    caseName);

// Below 0.0001, and from 10^15 up, the text switches to E notation with no plus sign and no
// leading zeros in the exponent.
INSTANTIATE_TEST_SUITE_P(Scientific, Display,
                         testing::Values(DisplayCase{"BelowTenThousandth", 0.00001, "1E-5"},
                                         DisplayCase{"WithFraction", -1.5e-5, "-1,5E-5"},
                                         DisplayCase{"FromTenToTheFifteen", 1e15, "1E15"}),
                         caseName);

// Plain decimals are read by a short path of their own: it must give the very
// double the library reads from the same digits, for every count of digits and
// places, leading and trailing zeros included.
TEST(Conversion, PlainDecimalsReadAsTheLibraryReadsThem) {
    // A fixed seed makes every run draw the same 200 000 texts, so any failure reproduces.
    XorShift random(0xD1B54A32D192ED03u);
    const auto next = [&random] { return random.next(); };
    for (int index = 0; index < 200000; ++index) {
        std::string digits;
        // Up to 24 digits, more than a double can carry, so long inputs must also round correctly.
        const std::size_t length = 1 + next() % 24;
        for (std::size_t at = 0; at < length; ++at)
            digits += static_cast<char>('0' + next() % 10);
        // One text in four gains up to three extra leading zeros.
        if (next() % 4 == 0)
            digits.insert(0, std::string(next() % 4, '0'));
        // The comma may go before the first digit or after the last, giving the ",5" and "5,"
        // forms.
        const std::size_t comma = next() % (digits.size() + 1);
        std::string typed = digits;
        std::string plain = digits;
        // One text in eight keeps no separator and is read as a whole number.
        if (next() % 8 != 0) {
            typed.insert(comma, ",");
            plain.insert(comma, ".");
        }
        double expected = 0;
        // The same digits with a point go to std::from_chars, whose correctly rounded result is
        // the reference. The comparison is exact.
        std::from_chars(plain.data(), plain.data() + plain.size(), expected);
        // ASSERT stops at the first mismatch instead of reporting thousands of them.
        ASSERT_EQ(parseNumber(typed), expected) << typed;
    }
}

// A double shows the same text whether it is displayed as a double or as the
// long double it converts to exactly: the double's own fast path must agree
// with the general one everywhere, at the bounds of the fixed notation and
// where 15 digits round up to the next power of ten.
TEST(DisplayOfDouble, AgreesWithTheExtendedPath) {
    XorShift random(0x9E3779B97F4A7C15u);
    const auto next = [&random] { return random.next(); };
    // Seeded with the bounds of the fixed notation and the values near 10^15 whose fifteen digits
    // may round up to it. Also included are a negative zero and the extremes of the double range,
    // down to the smallest subnormal.
    std::vector<double> values{0.0001,
                               0.00009999999999999999,
                               999999999999999.4,
                               999999999999999.5,
                               1e15,
                               0.1,
                               1.0 / 3,
                               2.0 / 3,
                               -0.0,
                               -1.5,
                               DBL_MAX,
                               DBL_MIN,
                               DBL_TRUE_MIN};
    for (int index = 0; index < 200000; ++index) {
        // Any bits, and decimal-looking values of every scale.
        const std::uint64_t bits = next();
        double any = 0;
        std::memcpy(&any, &bits, sizeof any);
        values.push_back(any);
        // Scales run from 10^-20 to 10^19 and multiply a whole number below 10^8, so short
        // decimals of every size are drawn.
        const double scale = std::pow(10.0, static_cast<double>(next() % 40) - 20);
        values.push_back(std::round(static_cast<double>(next() % 100000000)) * scale);
    }
    for (const double value : values) {
        if (std::isnan(value))
            continue;
        // Widening a double to long double is exact, so both calls see the same value, and any
        // difference comes from the two formatting paths.
        ASSERT_EQ(displayText(value), displayText(static_cast<long double>(value))) << value;
    }
}

// The value is shown as the long double it is: 0.13L × 1.07 is shown as 0,1391 at fifteen digits,
// and 1E309 below shows that the value need not fit a double.
TEST(DisplayOfLongDouble, ShowsTheExtendedValueAsFormed) {
    EXPECT_EQ(displayText(1.0L / 3), "0,333333333333333");
    EXPECT_EQ(displayText(0.13L * 1.07), "0,1391");
    EXPECT_EQ(displayText(-2.5L), "-2,5");
    EXPECT_EQ(displayText(0.0L), "0");
    // Beyond the double range, as a product of two doubles can be.
    EXPECT_EQ(displayText(1e308L * 10), "1E309");
}

} // namespace
} // namespace velor
