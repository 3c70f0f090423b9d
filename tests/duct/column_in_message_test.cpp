#include "duct/column_in_message.h"
#include "duct/header_columns.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace velor::duct {
namespace {

class Unheard : public table::DiagnosticSink {
public:
    void report(const table::Diagnostic&) override {}
};

struct InMessageCase {
    const char* name;
    std::string written;
    std::string message;
};
std::ostream& operator<<(std::ostream& out, const InMessageCase& row) {
    return out << row.name;
}

class ColumnInMessage : public testing::TestWithParam<InMessageCase> {};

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

// A row's message under a header of the file's own words: its first word,
// when it is a column's English name, as the header writes that column.
TEST(InFileWords, PutsTheLeadingColumnAsTheHeaderWritesIt) {
    const std::vector<std::string> header = {"Элемент", "Длина, м", "Сечение 2", "size", "n"};
    Unheard unheard;
    const std::optional<ColumnPlaces> columns = placeColumns(header, 1, unheard);
    ASSERT_TRUE(columns);
    struct Case {
        std::string message;
        std::string inFileWords;
    };
    const Case cases[] = {
        {"length = 250: участок длиннее 100 м", "«Длина, м» = 250: участок длиннее 100 м"},
        {"size2 «200»: size2 задаётся только у переходов",
         "«Сечение 2» «200»: size2 задаётся только у переходов"},
        // Written as the English name, or not in the header: as it is.
        {"size «0,2»: сечение задаётся в мм", "size «0,2»: сечение задаётся в мм"},
        {"n = 2,5 больше 1", "n = 2,5 больше 1"},
        {"flow = 0,5 меньше 1 м³/ч", "flow = 0,5 меньше 1 м³/ч"},
        // A column's name that is not the message's first word, or a word
        // that only begins like one.
        {"R/Dэкв = 1500 вне 0,5…10; radius задаётся в м",
         "R/Dэкв = 1500 вне 0,5…10; radius задаётся в м"},
        {"lengthy = 1", "lengthy = 1"},
    };
    for (const Case& row : cases)
        EXPECT_EQ(inFileWords(row.message, *columns), row.inFileWords) << row.message;
}

} // namespace
} // namespace velor::duct
