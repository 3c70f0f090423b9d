/*
 * Checks that withDecimalSeparator rewrites a typed number with the file's separator and leaves
 * any other text as typed.
 */
#include "support/case_name.h"
#include "text/decimal_separator.h"

#include <gtest/gtest.h>

// A number typed into a cell, written with the file's decimal separator; any
// other text as typed.

namespace velor::text {
namespace {

// typed is the cell's text, separator is the file's decimal separator, and written is the text
// expected back.
struct Retyped {
    const char* name;
    std::string typed;
    char separator;
    std::string written;
};

class NumberRetyped : public testing::TestWithParam<Retyped> {};

TEST_P(NumberRetyped, WithTheFilesSeparator) {
    EXPECT_EQ(withDecimalSeparator(GetParam().typed, GetParam().separator), GetParam().written);
}

// Only a text with one separator before or between digits is rewritten: "1,5" with '.' becomes
// "1.5". A second separator, a grouping space, a trailing separator or letters leave the text
// unchanged.
INSTANTIATE_TEST_SUITE_P(DecimalSeparator, NumberRetyped,
                         testing::Values(Retyped{"comma_to_point", "1,5", '.', "1.5"},
                                         Retyped{"point_to_comma", "-0.25", ',', "-0,25"},
                                         Retyped{"leading_separator", ",5", '.', ".5"},
                                         Retyped{"already_so", "1.5", '.', "1.5"},
                                         Retyped{"whole_number", "1200", '.', "1200"},
                                         Retyped{"two_separators", "1,200.5", '.', "1,200.5"},
                                         Retyped{"digit_groups", "1 200,5", '.', "1 200,5"},
                                         Retyped{"separator_last", "12,", '.', "12,"},
                                         Retyped{"size", "400x200", '.', "400x200"},
                                         Retyped{"text", "a,b", '.', "a,b"}),
                         caseName);

} // namespace
} // namespace velor::text
