#include "files/row_alignment.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <string>

// Which record each row of an edited table stands for. Rows and records are
// letters here; "a" equal to "a".

namespace velor::files {
namespace {

struct Alignment {
    const char* name;
    std::string rows;
    std::string records;
    // Each row's record as a digit, '-' for a row added; capital where the
    // row was edited from its record.
    std::string origins;
};

std::string shown(const std::vector<RowOrigin>& origins) {
    std::string text;
    for (const RowOrigin& origin : origins) {
        if (origin.record == noRecord)
            text += '-';
        else
            text += origin.unchanged ? char('0' + origin.record) : char('A' + origin.record);
    }
    return text;
}

class RowsAligned : public testing::TestWithParam<Alignment> {};

TEST_P(RowsAligned, WithTheirRecords) {
    const std::string& rows = GetParam().rows;
    const std::string& records = GetParam().records;
    EXPECT_EQ(shown(alignRows(rows.size(), records.size(),
                              [&](std::size_t row, std::size_t record) {
                                  return rows[row] == records[record];
                              })),
              GetParam().origins);
}

INSTANTIATE_TEST_SUITE_P(
    RowAlignment, RowsAligned,
    testing::Values(Alignment{"unchanged", "abcd", "abcd", "0123"},
                    Alignment{"one_edited", "abXd", "abcd", "01C3"},
                    Alignment{"first_and_last_edited", "XbcY", "abcd", "A12D"},
                    Alignment{"one_added", "abXcd", "abcd", "01-23"},
                    Alignment{"added_at_the_end", "abcdX", "abcd", "0123-"},
                    Alignment{"one_removed", "abd", "abcd", "013"},
                    Alignment{"added_and_removed_far_apart", "Xabcdfg", "abcdefg", "-012356"},
                    Alignment{"edited_between_added_and_removed", "aXbYdf", "abcdef", "0-1C35"},
                    Alignment{"everything_new", "XY", "abc", "AB"},
                    Alignment{"no_records", "ab", "", "--"}, Alignment{"no_rows", "", "abc", ""}),
    caseName);

} // namespace
} // namespace velor::files
