/*
 * Checks that a number field's text is turned into what parseNumber reads: surrounding spaces
 * trimmed, the spaces that group digits removed, and each point made a comma. numberFieldText and
 * WithComma must agree on every case. Other tests check that a plain number needs no new storage,
 * that grouped numbers parse, and that spaces grouping nothing make parseNumber fail.
 */
#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "support/case_name.h"
#include "text/with_comma.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velor::text {
namespace {

struct FieldCase {
    const char* name;
    std::string field;
    std::string read; // as parseNumber is given it
};
std::ostream& operator<<(std::ostream& out, const FieldCase& row) {
    return out << row.name;
}

class NumberField : public testing::TestWithParam<FieldCase> {};

// Both paths are run on each case, so numberFieldText and WithComma can never give different texts
// for one field.
TEST_P(NumberField, AsParseNumberReadsIt) {
    std::string changed;
    // changed is the buffer numberFieldText may write into when the text must differ from the
    // field; the view it returns is what gets compared.
    EXPECT_EQ(numberFieldText(GetParam().field, changed), GetParam().read);
    const WithComma withComma(GetParam().field);
    EXPECT_EQ(std::string_view(withComma), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(DigitGroups, NumberField,
                         testing::Values(FieldCase{"Space", "1 200", "1200"},
                                         FieldCase{"NoBreakSpace", "1\u00A0200", "1200"},
                                         FieldCase{"NarrowNoBreakSpace", "1\u202F200", "1200"},
                                         FieldCase{"Millions", "12 345 678", "12345678"},
                                         FieldCase{"MixedSpaces", "1\u00A0234 567", "1234567"},
                                         FieldCase{"WithComma", "12 345,5", "12345,5"},
                                         FieldCase{"WithPoint", "1 200.5", "1200,5"},
                                         FieldCase{"Negative", "-1 200", "-1200"},
                                         FieldCase{"Positive", "+1 200", "+1200"},
                                         FieldCase{"Exponent", "1 200E3", "1200E3"},
                                         FieldCase{"SpacesAroundToo", " 1 200\u00A0", "1200"}),
                         caseName);

// Every point becomes a comma, however many there are and whether or not a comma is present:
// "1.200,5" gives "1,200,5".
INSTANTIATE_TEST_SUITE_P(Points, NumberField,
                         testing::Values(FieldCase{"Point", "12.5", "12,5"},
                                         FieldCase{"LonePoint", ".", ","},
                                         FieldCase{"TwoPoints", "1.2.3", "1,2,3"},
                                         FieldCase{"PointAndComma", "1.200,5", "1,200,5"}),
                         caseName);

INSTANTIATE_TEST_SUITE_P(
    AsTheyStand, NumberField,
    testing::Values(
        FieldCase{"Plain", "1200", "1200"}, FieldCase{"Comma", "12,5", "12,5"},
        FieldCase{"Empty", "", ""}, FieldCase{"SpacesOnly", " \u00A0\t", ""},
        FieldCase{"SpacesAround", "\t 12,5 \u202F", "12,5"}, FieldCase{"Text", "abc", "abc"},
        // A space that groups nothing stays: the text does not read.
        FieldCase{"SpaceBeforeComma", "12 ,5", "12 ,5"}, FieldCase{"ShortGroup", "1 20", "1 20"},
        FieldCase{"LongGroup", "1 2000", "1 2000"},
        FieldCase{"LongFirstGroup", "1234 567", "1234 567"},
        FieldCase{"TwoNumbers", "12 5", "12 5"},
        FieldCase{"FractionGrouped", "0,123 456", "0,123 456"},
        FieldCase{"AfterSign", "- 200", "- 200"}, FieldCase{"Tab", "1\t200", "1\t200"},
        FieldCase{"TwoSpaces", "1  200", "1  200"}, FieldCase{"Unit", "1 200 м3/ч", "1200 м3/ч"}),
    caseName);

TEST(NumberField, AllocatesNothingForAPlainNumber) {
    for (const std::string text : {"1200", " 12,5 ", "-0,5E3", "\u00A0200"}) {
        std::string changed;
        const std::string_view read = numberFieldText(text, changed);
        EXPECT_GE(read.data(), text.data()) << text;
        EXPECT_LE(read.data() + read.size(), text.data() + text.size()) << text;
        EXPECT_EQ(changed.capacity(), std::string().capacity()) << text;
    }
}

TEST(NumberField, GroupsReadAsOneNumber) {
    EXPECT_EQ(parseNumber(WithComma("1 200")), 1200);
    EXPECT_EQ(parseNumber(WithComma("12\u00A0345,5")), 12345.5);
    EXPECT_EQ(parseNumber(WithComma(" 2.5\u202F")), 2.5);
}

// These texts keep their spaces after WithComma, and parseNumber rejects them by throwing Failure.
TEST(NumberField, SpacesThatGroupNothingDoNotRead) {
    for (const char* text : {"12 ,5", "1 20", "12 5", "0,123 456", "1\t200", "1 200 м3/ч"}) {
        EXPECT_THROW(parseNumber(WithComma(text)), Failure) << text;
    }
}

} // namespace
} // namespace velor::text
