/*
 * Checks how a column is named in messages. The file's own heading is shown in «» quotes, trimmed
 * of surrounding spaces including the no-break space. The bare English name is used when the
 * heading is empty, blank, or that name exactly.
 */
#include "route/column_in_message.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace velor::route {
namespace {

// One case: name labels it in test output, written is the heading as it appears in the file, and
// message is what columnInMessage must return for the column "length".
struct InMessageCase {
    const char* name;
    std::string written;
    std::string message;
};
// Prints only the case name, so a failing parameter is reported by its label rather than its
// bytes.
std::ostream& operator<<(std::ostream& out, const InMessageCase& row) {
    return out << row.name;
}

class ColumnInMessage : public testing::TestWithParam<InMessageCase> {};

// The comparison is case-sensitive: "Length" is quoted as a heading, not taken as the English
// name.
TEST_P(ColumnInMessage, IsTheFilesHeadingUnlessItIsTheEnglishName) {
    EXPECT_EQ(columnInMessage(GetParam().written, "length"), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Headings, ColumnInMessage,
    testing::Values(InMessageCase{"NotWritten", "", "length"},
                    InMessageCase{"OnlySpaces", " \t", "length"},
                    InMessageCase{"TheEnglishName", "length", "length"},
                    InMessageCase{"TheEnglishNameSpaced", " length\u00A0", "length"},
                    InMessageCase{"OtherCase", "Length", "«Length»"},
                    InMessageCase{"Russian", "Длина", "«Длина»"},
                    InMessageCase{"WithUnit", " Длина, м ", "«Длина, м»"},
                    InMessageCase{"EnglishWithUnit", "length, m", "«length, m»"},
                    InMessageCase{"Letter", "l", "«l»"}),
    caseName);

} // namespace
} // namespace velor::route
