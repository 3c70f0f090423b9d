#include "support/case_name.h"
#include "table/plain_line.h"
#include "table/reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// A plain line is split without libcsv: it must read exactly as libcsv reads
// it, and a line that is not plain must go to libcsv.

namespace velor::table {
namespace {

constexpr std::size_t longest = 1 << 20;

struct ReadRow {
    long line;
    bool cut;
    std::vector<std::string> fields;
    bool operator==(const ReadRow&) const = default;
};

class Rows : public Reader::Rows {
public:
    std::string& nextField() override {
        m_fields.emplace_back();
        return m_fields.back();
    }
    void endRow(long line, bool cut) override {
        read.push_back({line, cut, std::move(m_fields)});
        m_fields.clear();
    }
    std::vector<ReadRow> read;

private:
    std::vector<std::string> m_fields;
};

// The rows of a file fed in the pieces given.
std::vector<ReadRow> rowsOf(const std::vector<std::string>& pieces) {
    Rows rows;
    Reader reader(rows);
    for (const std::string& piece : pieces)
        reader.feed(piece);
    reader.finish();
    return rows.read;
}

// The rows as libcsv alone reads them: the file a byte at a time, so that no
// piece is a whole line but a lone line end, which libcsv passes over between
// rows too.
std::vector<ReadRow> rowsByLibcsv(const std::string& file) {
    std::vector<std::string> bytes;
    for (const char byte : file)
        bytes.emplace_back(1, byte);
    return rowsOf(bytes);
}

constexpr const char* header = "a;b;c\n";

struct LineCase {
    const char* name;
    std::string line; // under the header, with its line end
    bool plain;
};
std::ostream& operator<<(std::ostream& out, const LineCase& row) {
    return out << row.name;
}

class OneLine : public testing::TestWithParam<LineCase> {};

// The line fed whole, where it is split plainly if it is plain, against the
// line fed without its last byte and then that byte: no piece is a whole
// line, so libcsv reads it all.
TEST_P(OneLine, ReadsAsLibcsvReadsIt) {
    const LineCase& row = GetParam();
    std::vector<std::string_view> fields;
    EXPECT_EQ(splitPlainLine(row.line, ';', longest, fields), row.plain);
    const std::string& line = row.line;
    const std::vector<ReadRow> whole = rowsOf({header + line});
    const std::vector<ReadRow> byLibcsv =
        rowsOf({header, line.substr(0, line.size() - 1), line.substr(line.size() - 1)});
    EXPECT_EQ(whole, byLibcsv);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OneLine,
    testing::Values(
        LineCase{"Fields", "1;x;2\n", true}, LineCase{"CrlfEnd", "1;x;2\r\n", true},
        LineCase{"EmptyFields", "1;;\n", true}, LineCase{"OnlyDelimiters", ";;\n", true},
        LineCase{"TrailingDelimiter", "1;2;3;\n", true}, LineCase{"FewerFields", "1\n", true},
        LineCase{"MoreFields", "1;2;3;4;5\n", true},
        LineCase{"SpacesAndTabsKept", " 1 ;\t2\t; \n", true}, LineCase{"Blank", "\n", true},
        LineCase{"BlankCrlf", "\r\n", true}, LineCase{"Utf8", "участок;отвод;«1»\n", true},
        LineCase{"Nul", std::string("1;\0;2\n", 6), true},
        LineCase{"QuotedField", "1;\"x;y\";2\n", false},
        LineCase{"QuoteInsideAField", "1;x\"y;2\n", false},
        LineCase{"DoubledQuotes", "1;\"say \"\"hi\"\"\";2\n", false},
        LineCase{"QuoteOpensALineBreak", "1;\"x\n", false},
        LineCase{"LoneCrSplitsTheRow", "1;x\r2;y\n", false},
        LineCase{"CrBeforeCrlf", "1;x\r\r\n", false}, LineCase{"LoneCrThenBlank", "\r\r\n", false},
        LineCase{"LongerThanAField", "1;" + std::string(longest, 'x') + "\n", false}),
    caseName);

struct FileCase {
    const char* name;
    std::string file;
};
std::ostream& operator<<(std::ostream& out, const FileCase& row) {
    return out << row.name;
}

class TrickyFile : public testing::TestWithParam<FileCase> {};

// Whole, and cut in two at every byte as a file's blocks may cut it: plain
// lines split only where libcsv is between rows, each row on its line.
TEST_P(TrickyFile, ReadsAsLibcsvAloneReadsIt) {
    const std::string& file = GetParam().file;
    const std::vector<ReadRow> expected = rowsByLibcsv(file);
    EXPECT_EQ(rowsOf({file}), expected);
    for (std::size_t cut = 1; cut < file.size(); ++cut)
        EXPECT_EQ(rowsOf({file.substr(0, cut), file.substr(cut)}), expected) << "cut at " << cut;
}

INSTANTIATE_TEST_SUITE_P(
    Files, TrickyFile,
    testing::Values(FileCase{"LoneCrThenQuote", "a;b\n1;x\r\"2\n3\n\";y\n4;z\n"},
                    FileCase{"LoneCrThenPlainLine", "a;b\n1;x\r2;y\n3;z\n"},
                    FileCase{"QuoteClosedThenLoneCr", "a;b\n\"1\"\r2;y\n3;z\n"},
                    FileCase{"CrBeforeCrlf", "a;b\n1;x\r\r\n2;y\n"},
                    FileCase{"Crlf", "a;b\r\n1;x\r\n\r\n2;y\r\n"},
                    FileCase{"QuotesSpanningLines",
                             "a;b\n1;\"two\nlines\"\n2;y\n\"x\r\ny\";3\n4;z\n"},
                    FileCase{"QuotedLineEndsOnly", "a;b\n1;\"\n\r\n\n\"\n2;y\n"},
                    FileCase{"ByteOrderMark", "\xEF\xBB\xBF"
                                              "a;b\r\n1;\"x\"\r\n2;y\r\n"},
                    FileCase{"BlankLinesBeforeTheHeader", "\r\n\r\r\n\na;b\n1;x\n"},
                    FileCase{"LastRowQuotedWithoutLineEnd", "a;b\n1;x\n2;\"y\nz\""}),
    caseName);

// What comes before the header is no row of its own: a byte-order mark at the
// file's start, blank lines, however their ends are written.
TEST(PlainLine, HeaderAfterTheMarkAndBlankLines) {
    Rows rows;
    Reader reader(rows);
    reader.feed("\xEF\xBB\xBF\r\n\r\r\n\na;b\n1;x\n");
    reader.finish();
    const std::vector<ReadRow> expected = {{4, false, {"a", "b"}}, {5, false, {"1", "x"}}};
    EXPECT_EQ(rows.read, expected);
    EXPECT_EQ(reader.delimiter(), ';');
    EXPECT_TRUE(reader.hasByteOrderMark());
}

// A field too long for a route is cut, and its row still told, the file's last
// as any other.
TEST(PlainLine, RowCutAtTheFileEndIsKept) {
    const std::vector<ReadRow> expected = {{1, false, {"a", "b"}}, {2, true, {"1"}}};
    EXPECT_EQ(rowsOf({"a;b\n1;" + std::string(longest + 4096, 'x')}), expected);
}

TEST(PlainLine, IsNoneWithoutItsLineEnd) {
    std::vector<std::string_view> fields;
    EXPECT_FALSE(splitPlainLine("1;2", ';', longest, fields));
    EXPECT_FALSE(splitPlainLine("1;2\r", ';', longest, fields));
    EXPECT_FALSE(splitPlainLine("", ';', longest, fields));
}

TEST(PlainLine, SplitsAtTheDelimiterOnly) {
    std::vector<std::string_view> fields;
    ASSERT_TRUE(splitPlainLine("1,5\t2;3\n", '\t', longest, fields));
    EXPECT_EQ(fields, (std::vector<std::string_view>{"1,5", "2;3"}));
}

// Lines numbered across plain lines, blank ones, a quoted line break, a lone
// carriage return and a last line without its end: each row on the line it
// starts on.
TEST(PlainLine, RowsKeepTheirLines) {
    const std::vector<ReadRow> read =
        rowsOf({header, "1;x;2\n\n\r\n3;\"two\nlines\";4\n5;y\r6;z\n7;w;8\n9;v;10"});
    const std::vector<ReadRow> expected = {
        {1, false, {"a", "b", "c"}},
        {2, false, {"1", "x", "2"}},
        {5, false, {"3", "two\nlines", "4"}},
        {7, false, {"5", "y"}},
        {7, false, {"6", "z"}},
        {8, false, {"7", "w", "8"}},
        {9, false, {"9", "v", "10"}},
    };
    EXPECT_EQ(read, expected);
}

// A file is read in blocks that cut its lines anywhere: each row keeps its
// line wherever its line, or a line before it, was cut.
TEST(PlainLine, RowsKeepTheirLinesWhereverTheFileIsCut) {
    const std::string body = "1;x;2\n\r\n3;\"two\nlines\";4\n5;y\r\n7;w;8";
    const std::vector<ReadRow> whole = rowsOf({header, body});
    ASSERT_EQ(whole.back().line, 7);
    for (std::size_t cut = 1; cut < body.size(); ++cut)
        EXPECT_EQ(rowsOf({header, body.substr(0, cut), body.substr(cut)}), whole) << cut;
}

} // namespace
} // namespace velor::table
