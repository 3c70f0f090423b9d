/*
 * GoogleTest cases that open network text through openedNetwork, edit its model, and compare
 * network.text() with the expected saved bytes. TypedCell rows set a single cell. RowsEdited rows
 * run an edit function that inserts, removes or sets rows. Two plain tests cover a network built
 * from a model with no file behind it and a character the file's encoding cannot hold.
 */
#include "files/network_file.h"
#include "files/network_text.h"
#include "support/case_name.h"
#include "support/opened_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What an edited network saves: the rows and lines the user did not touch as
// the file had them, a cell typed anew in the file's own way of writing.

namespace velor::files {
namespace {

// row counts data rows from zero below the header line, and column counts fields from zero. For
// example, row 1, column 2 is the flow field of the line "2;1;2.5".
struct TypedCell {
    const char* name;
    std::string file;
    std::size_t row;
    std::size_t column;
    std::string typed;
    std::string saved;
};

class TypedCellIsSaved : public testing::TestWithParam<TypedCell> {};

// Each case opens its own NetworkFile, so no edit carries over to the next row.
TEST_P(TypedCellIsSaved, InTheFilesOwnWay) {
    NetworkFile network = openedNetwork(GetParam().file);
    network.model().setCell(GetParam().row, GetParam().column, GetParam().typed);
    EXPECT_EQ(network.text(), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(
    NetworkFile, TypedCellIsSaved,
    testing::Values(
        TypedCell{"comma_typed_into_a_file_of_points", "section;parent;flow\n1;;1.5\n2;1;2.5\n", 1,
                  2, "1,75", "section;parent;flow\n1;;1.5\n2;1;1.75\n"},
        TypedCell{"point_typed_into_a_file_of_commas",
                  "section;parent;flow\r\n1;;1,5\r\n2;1;2,5\r\n", 0, 2, "3.25",
                  "section;parent;flow\r\n1;;3,25\r\n2;1;2,5\r\n"},
        TypedCell{"comma_typed_into_a_file_the_comma_delimits",
                  "section,parent,length\n1,,1.5\n2,1,2\n", 1, 2, "0,5",
                  "section,parent,length\n1,,1.5\n2,1,0.5\n"},
        // A section's name is a name: "1,5" and "1.5" are two sections.
        TypedCell{"section_name_keeps_its_comma_quoted", "section,parent,length\n1,,1.5\n2,1,2\n",
                  1, 0, "1,5", "section,parent,length\n1,,1.5\n\"1,5\",1,2\n"},
        TypedCell{"section_name_keeps_its_point", "section;parent;flow\n1;;1,5\n2;1;2\n", 1, 1,
                  "1.5", "section;parent;flow\n1;;1,5\n2;1.5;2\n"},
        TypedCell{"decimal_commas_without_any_yet", "section;parent;zeta\n1;;1\n", 0, 2, "0.25",
                  "section;parent;zeta\n1;;0,25\n"},
        TypedCell{"text_with_the_delimiter_and_quotes", "section\tparent\tnote\n1\t\tx\n", 0, 2,
                  "5\" pipe\tbent", "section\tparent\tnote\n1\t\t\"5\"\" pipe\tbent\"\n"},
        TypedCell{"untouched_fields_keep_their_quotes",
                  "section;parent;flow;note\n\"1\";;1200;\"a\"\n", 0, 2, "1300",
                  "section;parent;flow;note\n\"1\";;1300;\"a\"\n"},
        TypedCell{"cell_beyond_a_short_row", "section;parent;flow;note\n1;;1200\n", 0, 3, "inlet",
                  "section;parent;flow;note\n1;;1200;inlet\n"},
        TypedCell{"russian_typed_into_an_ascii_file", "section;parent;note\n1;;a\n", 0, 2, "вход",
                  "\xEF\xBB\xBFsection;parent;note\n1;;вход\n"},
        TypedCell{"russian_typed_into_windows_1251", "section;parent;note\r\n1;;\xE2\xF5\r\n", 0, 2,
                  "выход", "section;parent;note\r\n1;;\xE2\xFB\xF5\xEE\xE4\r\n"},
        TypedCell{"edited_last_line_keeps_having_no_line_end", "section;parent;flow\n1;;1\n2;1;2",
                  1, 2, "3", "section;parent;flow\n1;;1\n2;1;3"}),
    caseName);

// edit receives the opened model. Captureless lambdas convert to this plain function pointer.
struct RowsEdited {
    const char* name;
    std::string file;
    void (*edit)(network::Model&);
    std::string saved;
};

class RowsEditedAreSaved : public testing::TestWithParam<RowsEdited> {};

TEST_P(RowsEditedAreSaved, AroundTheLinesKept) {
    NetworkFile network = openedNetwork(GetParam().file);
    GetParam().edit(network.model());
    EXPECT_EQ(network.text(), GetParam().saved);
}

// A quoted field, a blank line and a line of empty fields ";;". The cases below show that neither
// the blank line nor ";;" counts as a row, so the rows are "1", "2" and "3".
const std::string blankLines =
    "section;parent;flow\r\n1;;\"1200\"\r\n\r\n2;1;300\r\n;;\r\n3;2;100\r\n";

INSTANTIATE_TEST_SUITE_P(
    NetworkFile, RowsEditedAreSaved,
    testing::Values(
        RowsEdited{
            "row_added_has_the_headers_columns", blankLines,
            [](network::Model& model) {
                // Inserted at index 1, the row lands right after row 0's line, before the blank
                // line. Its two fields are padded to the header's three columns as "4;1;".
                model.insertRow(1, {"4", "1"});
            },
            "section;parent;flow\r\n1;;\"1200\"\r\n4;1;\r\n\r\n2;1;300\r\n;;\r\n3;2;100\r\n"},
        RowsEdited{"row_removed_leaves_the_blank_lines", blankLines,
                   [](network::Model& model) { model.removeRow(1); },
                   "section;parent;flow\r\n1;;\"1200\"\r\n\r\n;;\r\n3;2;100\r\n"},
        RowsEdited{"rows_added_and_removed_far_apart", blankLines,
                   [](network::Model& model) {
                       // After the insert the rows are 0, 1, 2 and 3, so removeRow(3) drops
                       // "3;2;100" and setCell(2, 2) edits row "2".
                       model.insertRow(0, {"0", ""});
                       model.removeRow(3);
                       model.setCell(2, 2, "350");
                   },
                   "section;parent;flow\r\n0;;\r\n1;;\"1200\"\r\n\r\n2;1;350\r\n;;\r\n"},
        RowsEdited{"row_added_after_a_last_line_without_its_end", "section;parent\n1;",
                   [](network::Model& model) {
                       // The old last line "1;" gains the file's line end, and the new last line
                       // "2;1" is written without one.
                       model.insertRow(1, {"2", "1"});
                   },
                   "section;parent\n1;\n2;1"},
        // Of two rows that changed places, one keeps its bytes.
        RowsEdited{"rows_swapped", "section;parent;flow\n\"1\";;1\n\"2\";1;2\n",
                   [](network::Model& model) {
                       // The reinserted row "1" comes back with its original quoted bytes, while
                       // row "2" is written anew without its quotes.
                       model.removeRow(0);
                       model.insertRow(1, {"1", "", "1"});
                   },
                   "section;parent;flow\n2;1;2\n\"1\";;1\n"}),
    caseName);

// As Excel in a Russian office saves "CSV UTF-8".
TEST(NetworkFile, NewNetworkIsWrittenAsRussianExcelWritesCsv) {
    // A model with no file behind it is written with the byte-order mark, semicolons, CRLF line
    // ends and a decimal comma. The note containing the delimiter is quoted, and the short new row
    // is padded with an empty note.
    NetworkFile network(network::Model({"section", "parent", "flow", "note"},
                                       {{"1", "", "1200.5", "вход; решётка"}}));
    network.model().insertRow(1, {"2", "1", "300"});
    EXPECT_EQ(network.text(), "\xEF\xBB\xBFsection;parent;flow;note\r\n"
                              "1;;1200,5;\"вход; решётка\"\r\n2;1;300;\r\n");
}

TEST(NetworkFile, TextWindows1251HasNoBytesForIsRefused) {
    NetworkFile network = openedNetwork("section;parent;note\r\n1;;\xE2\xF5\r\n");
    // The character set here cannot be written in the file's Windows-1251 encoding.
    network.model().setCell(0, 2, "м³/ч");
    try {
        network.text();
        // This line is reached only if text() did not throw.
        ADD_FAILURE() << "written";
    } catch (const Unwritable& unwritable) {
        // The message counts rows from one, so row index 0 is reported as строка 1, and names the
        // column by its header.
        EXPECT_STREQ(unwritable.what(),
                     "строка 1, столбец «note»: символа «³» нет в кодировке файла Windows-1251");
    }
}

} // namespace
} // namespace velor::files
