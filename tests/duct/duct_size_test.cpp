/*
 * Checks that duct sizes written in millimetres become the metre strings the window takes, with a
 * decimal comma. It also checks the DuctSize built from a round or an a×b size, with its area and
 * hydraulic diameter. Bad input throws RowError, and the error names the column it was given.
 */
#include "duct/duct_size.h"
#include "duct/row_error.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>

namespace velor::duct {
namespace {

struct MetresCase {
    const char* name;
    const char* millimetres;
    const char* metres;
};
std::ostream& operator<<(std::ostream& out, const MetresCase& row) {
    return out << row.name;
}

class Metres : public testing::TestWithParam<MetresCase> {};

// The separator moves; nothing is divided, so 200 mm is the window's "0,2" exactly.
TEST_P(Metres, MoveTheSeparatorThreePlaces) {
    EXPECT_EQ(metresOf(GetParam().millimetres, "size"), GetParam().metres);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, Metres,
    testing::Values(MetresCase{"Hundreds", "200", "0,2"}, MetresCase{"Thousands", "1500", "1,5"},
                    MetresCase{"Tens", "50", "0,05"}, MetresCase{"Units", "5", "0,005"},
                    MetresCase{"FractionOfAMillimetre", "200,5", "0,2005"},
                    MetresCase{"DecimalPoint", "12.5", "0,0125"},
                    MetresCase{"LeadingZeros", "0200", "0,2"},
                    MetresCase{"TenThousands", "12000", "12"}, MetresCase{"Zero", "0", "0"},
                    MetresCase{"SpacesAround", " 315 ", "0,315"}),
    caseName);

// Rejected forms are an empty string, letters, a sign, an exponent, two separators and a lone
// separator.
TEST(Metres, RefuseWhatIsNoSize) {
    for (const char* text : {"", "abc", "-200", "2e3", "1,2,3", "+200", ","}) {
        EXPECT_THROW(metresOf(text, "size"), RowError) << text;
    }
}

// A single number is a round duct, and its hydraulic diameter is the diameter itself.
TEST(DuctSize, RoundAndRectangular) {
    const DuctSize round = ductSizeOf("200", "size");
    EXPECT_TRUE(round.round);
    EXPECT_EQ(round.first, "0,2");
    EXPECT_DOUBLE_EQ(round.hydraulicDiameter(), 0.2);

    // The blanks around a size as spreadsheets leave them: tabs, no-break spaces.
    for (const char* text : {"400x200", "400X200", "400×200", "400х200", "400 x 200", "400x200\t",
                             "\u00A0400x200", "400\u202Fx 200"}) {
        const DuctSize rectangle = ductSizeOf(text, "size");
        EXPECT_FALSE(rectangle.round) << text;
        EXPECT_EQ(rectangle.first, "0,4") << text;
        EXPECT_EQ(rectangle.second, "0,2") << text;
        EXPECT_DOUBLE_EQ(rectangle.area(), 0.08) << text;
        // 2ab/(a+b) = 2·0,4·0,2/0,6 = 0,4·2/3. Floating-point rounding is why the test allows a
        // tolerance.
        EXPECT_NEAR(rectangle.hydraulicDiameter(), 0.4 * 2 / 3, 1e-15) << text;
    }
}

// Excel groups the digits of large ducts: "1 200" and "1\u00A0200" are 1200 mm.
TEST(DuctSize, DigitGroupsAsExcelWritesThem) {
    for (const char* text : {"1 200x600", "1\u00A0200x600", "1 200 x 600"}) {
        const DuctSize rectangle = ductSizeOf(text, "size");
        EXPECT_EQ(rectangle.first, "1,2") << text;
        EXPECT_EQ(rectangle.second, "0,6") << text;
    }
    EXPECT_EQ(ductSizeOf("1 600", "size").first, "1,6");
}

TEST(DuctSize, NamesTheColumnOfABadSize) {
    // A missing side or a negative size must throw, and the error text must name the column passed
    // in.
    for (const char* text : {"400x", "x200", "400x-200", "-200"}) {
        try {
            ductSizeOf(text, "size2");
            ADD_FAILURE() << "no failure for " << text;
        } catch (const RowError& error) {
            EXPECT_NE(std::string(error.what()).find("size2"), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace velor::duct
