/*
 * GoogleTest cases that check that a network file opened and saved unchanged comes back byte for
 * byte. They use fixed byte strings, the installed example files and 3000 files built by
 * GeneratedFile. Further tests cover an oversized field, random byte strings that must read back
 * as the same rows, and edited generated files, in which only the edited row's line may change.
 * GeneratedFile draws every choice from a seeded XorShift, so a failing seed reproduces the same
 * file.
 */
#include "files/network_file.h"
#include "support/case_name.h"
#include "support/opened_network.h"
#include "support/xorshift.h"
#include "table/file_layout.h"
#include "text/decimal_separator.h"
#include "text/text_encoding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// A network file opened and saved unchanged comes back byte for byte, however
// it was written: its delimiter, encoding, byte-order mark, line ends,
// quotes, blank lines and last line.

namespace velor::files {
namespace {

struct RoundTrip {
    const char* name;
    std::string bytes;
};

class UnchangedFile : public testing::TestWithParam<RoundTrip> {};

TEST_P(UnchangedFile, IsSavedByteForByte) {
    EXPECT_EQ(openedNetwork(GetParam().bytes).text(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    NetworkFile, UnchangedFile,
    testing::Values(
        RoundTrip{"excel_semicolons_bom_crlf",
                  "\xEF\xBB\xBFsection;parent;flow\r\n1;;1200,5\r\n2;1;300\r\n"},
        RoundTrip{"commas_points_lf", "section,parent,flow\n1,,1200.5\n2,1,300\n"},
        RoundTrip{"tabs", "section\tparent\tflow\n1\t\t1200\n"},
        RoundTrip{"no_final_line_end", "section;parent;flow\r\n1;;1200\r\n2;1;300"},
        RoundTrip{"header_alone_without_line_end", "section;parent;flow"},
        RoundTrip{"blank_and_empty_field_lines",
                  "\r\n\r\nsection;parent;flow\r\n\r\n1;;1200\r\n;;\r\n\r\n2;1;300\r\n;;\r\n\r\n"},
        RoundTrip{
            "quoted_delimiters_quotes_line_breaks",
            "section;parent;note\n\"1\";;\"a;b\"\n2;1;\"say \"\"hi\"\"\"\n3;1;\"two\r\nlines\"\n"},
        RoundTrip{"needless_quotes_and_spaces", "section;parent;flow\n\"1\"; ;\" 1200 \"\n"},
        RoundTrip{"quote_inside_a_plain_field", "section;parent;note\n1;;5\" pipe\n"},
        RoundTrip{"windows_1251",
                  "\xD3\xF7\xE0\xF1\xF2\xEE\xEA;\xCF\xF0\xE5\xE4\xFB\xE4\xF3\xF9\xE8\xE9;"
                  "\xD0\xE0\xF1\xF5\xEE\xE4\r\n1;;1200,5\r\n2;1;\xEE\xF2\xE2\xEE\xE4 \x98\r\n"},
        RoundTrip{"mixed_line_ends", "section;parent\r\n1;\n2;1\r\n"},
        RoundTrip{"carriage_return_alone", "section;parent\r1;\r2;1\r"}),
    caseName);

// The example networks, as they are installed.
TEST(NetworkFile, ExamplesAreSavedByteForByte) {
    for (const char* name : {"network.csv", "route.csv"}) {
        // Reading in binary mode hands the bytes to the reader with their line ends unchanged.
        std::ifstream file(std::filesystem::path(VELOR_EXAMPLES_DIR) / name, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        // An unread file would give an empty string that round-trips trivially; this assertion
        // stops that from passing.
        ASSERT_FALSE(bytes.str().empty()) << name;
        EXPECT_EQ(openedNetwork(bytes.str()).text(), bytes.str()) << name;
    }
}

// Files made at random of everything the cases above show one at a time.
class GeneratedFile {
public:
    // The same seed always yields the same sequence of picks, and so the same file.
    explicit GeneratedFile(std::uint64_t seed) : m_random(seed) {}

    // Sets m_delimiter, m_lineEnd and m_cp1251, which line, field and number read. It must
    // therefore run before those helpers, and the file depends on the exact order of its pick
    // calls.
    std::string bytes() {
        const char delimiters[] = {';', ',', '\t'};
        m_delimiter = delimiters[pick(3)];
        m_lineEnd = pick(2) ? "\r\n" : "\n";
        // One file in three uses Windows-1251. The byte-order mark is added only to the others, to
        // half of them.
        m_cp1251 = pick(3) == 0;
        std::string text = !m_cp1251 && pick(2) ? std::string(text::byteOrderMark) : "";
        // One file in four starts with a blank line.
        if (pick(4) == 0)
            text += m_lineEnd;
        text += line({"section", "parent", "element", "flow", "note"});
        // A file has 1 to 12 data rows.
        const std::size_t rows = 1 + pick(12);
        for (std::size_t row = 0; row < rows; ++row) {
            // Before a row, one time in five, comes either a blank line or a line of five empty
            // fields.
            if (pick(5) == 0)
                text += pick(2) ? m_lineEnd : line({"", "", "", "", ""});
            text += line({field(), field(), "duct", number(), field()});
        }
        // One file in three drops its final line end. line() always appends m_lineEnd, so exactly
        // that many bytes are removed.
        if (pick(3) == 0)
            text.resize(text.size() - m_lineEnd.size());
        return text;
    }

    // A text as a user types it into a cell: the file's delimiter, quotes,
    // line breaks, Russian letters.
    std::string typed() {
        // The text starts with "t", so it is never empty, and up to four pieces follow.
        const std::string pieces[] = {"1", "уч", " ", ";", ",", "\t", "\"", "\r\n", "x"};
        std::string text = "t";
        const std::size_t length = pick(5);
        for (std::size_t at = 0; at < length; ++at)
            text += pieces[pick(std::size(pieces))];
        return text;
    }
    // For example "37,5" or "37.5", with either separator whatever the file uses.
    std::string typedNumber() { return std::to_string(pick(100)) + (pick(2) ? "," : ".") + "5"; }
    // count must be at least one. Every caller passes a constant or a row count, and bytes()
    // always writes at least one row.
    std::size_t pick(std::size_t count) { return m_random.next() % count; }

private:
    std::string line(const std::vector<std::string>& fields) {
        std::string text;
        for (std::size_t at = 0; at < fields.size(); ++at)
            text += (at ? std::string(1, m_delimiter) : "") + fields[at];
        return text + m_lineEnd;
    }

    std::string number() {
        const std::string whole = std::to_string(pick(5000));
        if (pick(2))
            return whole;
        // In a comma-delimited file the decimal is always a point; otherwise either separator. For
        // example 1234, ",", 7 gives "1234,7".
        return whole + (m_delimiter == ',' ? "." : pick(2) ? "," : ".") + std::to_string(pick(100));
    }

    // Up to three pieces, possibly none, so a field may be empty.
    std::string field() {
        const std::string cyrillic = m_cp1251 ? "\xF3\xF7" : "уч";
        const std::string pieces[] = {"1",  "12",   cyrillic, " ", std::string(1, m_delimiter),
                                      "\"", "\r\n", "\n",     "x"};
        std::string text;
        const std::size_t length = pick(4);
        for (std::size_t at = 0; at < length; ++at)
            text += pieces[pick(std::size(pieces))];
        // A field with no quote, CR, LF or delimiter is left bare two times in three. Any other
        // field, including an empty one, is quoted with its quotes doubled.
        if (text.find_first_of(std::string("\"\r\n") + m_delimiter) == std::string::npos &&
            pick(3) != 0)
            return text;
        std::string quoted = "\"";
        for (const char c : text)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + "\"";
    }

    XorShift m_random;
    char m_delimiter = ';';
    std::string m_lineEnd;
    bool m_cp1251 = false;
};

TEST(NetworkFile, GeneratedFilesAreSavedByteForByte) {
    // The odd multiplier keeps each product nonzero and distinct for seeds 1 to 3000.
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        const std::string bytes = GeneratedFile(seed * 0x9E3779B97F4A7C15ull).bytes();
        OpenedNetwork network = NetworkFile::read(bytes, "сеть.csv");
        // A refused file stops the test and reports the seed and the reader's failure text.
        ASSERT_TRUE(network.file) << "seed " << seed << ": " << network.failure;
        ASSERT_EQ(network.file->text(), bytes) << "seed " << seed;
    }
}

// A field longer than the reader takes is cut, and its row goes on on the
// next line: the file is not what was read, and is written anew as it was
// read, in its own style.
TEST(NetworkFile, FileReadOtherwiseIsWrittenAsItWasRead) {
    // 3 << 20 is 3145728 bytes of 'x'. As the expected text shows, the field is lost, the line's
    // fields and the next line's fields form one row of five, and the quotes on "1" are dropped.
    const std::string bytes =
        "section;parent;note\r\n\"1\";;" + std::string(3 << 20, 'x') + "\r\n2;1;1,5\r\n";
    const NetworkFile network = openedNetwork(bytes);
    const std::string saved = network.text();
    EXPECT_EQ(saved, "section;parent;note\r\n1;;2;1;1,5\r\n");
    const NetworkFile again = openedNetwork(saved);
    // Reading the saved text gives one row whose five cells equal those first read.
    ASSERT_EQ(again.model().rowCount(), 1u);
    for (std::size_t column = 0; column < 5; ++column)
        EXPECT_EQ(again.model().cell(0, column), network.model().cell(0, column));
}

// Rows of any shape (quotes where they do not close, carriage returns
// alone, encodings mixed) are saved as they came or, where they cannot be
// kept, as text that reads back as the same rows.
TEST(NetworkFile, AnyBytesSavedReadBackAsTheSameRows) {
    // The pieces include lone CR, lone quote and a byte outside ASCII, so the input is often
    // malformed.
    const std::string pieces[] = {";",    ",", "\t", "\"", "\r",   "\n",
                                  "\r\n", "a", "1",  "я",  "\xE2", " "};
    XorShift random(7);
    for (int attempt = 0; attempt < 3000; ++attempt) {
        const std::string headers[] = {"section;parent;flow\n", "section,parent,flow\r\n",
                                       "section\tparent\tflow\n"};
        std::string bytes = headers[random.next() % std::size(headers)];
        // Between 0 and 39 pieces follow one of the three headers.
        for (std::uint64_t length = random.next() % 40; length > 0; --length)
            bytes += pieces[random.next() % std::size(pieces)];
        OpenedNetwork network = NetworkFile::read(bytes, "сеть.csv");
        // Bytes the reader refuses are skipped. Only rows it accepted must read back the same.
        if (!network.file)
            continue;
        const network::Model& model = network.file->model();
        const NetworkFile again = openedNetwork(network.file->text());
        ASSERT_EQ(again.model().header(), model.header()) << testing::PrintToString(bytes);
        ASSERT_EQ(again.model().rowCount(), model.rowCount()) << testing::PrintToString(bytes);
        for (std::size_t row = 0; row < model.rowCount(); ++row)
            for (std::size_t column = 0;
                 column <= std::max(model.input().rows.fieldCount(row),
                                    again.model().input().rows.fieldCount(row));
                 ++column)
                ASSERT_EQ(again.model().cell(row, column), model.cell(row, column))
                    << testing::PrintToString(bytes) << " row " << row;
    }
}

// A cell typed into a generated file reads back as typed, a number in the
// file's decimal separator; every other line stays as it was.
TEST(NetworkFile, GeneratedFilesEditedReadBackAsEdited) {
    // Indexes of flow and note in the header written by GeneratedFile::bytes.
    enum { FlowColumn = 3, NoteColumn = 4 };
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
        GeneratedFile generated(seed * 0x9E3779B97F4A7C15ull);
        const std::string bytes = generated.bytes();
        NetworkFile network = openedNetwork(bytes);
        network::Model& model = network.model();
        // Drawn from the same generator after bytes(), so the edit is also fixed by the seed.
        const std::size_t row = generated.pick(model.rowCount());
        const std::string note = generated.typed();
        const std::string flow = generated.typedNumber();
        model.setCell(row, NoteColumn, note);
        model.setCell(row, FlowColumn, flow);
        std::string saved = network.text();
        const NetworkFile again = openedNetwork(saved);
        ASSERT_EQ(again.model().rowCount(), model.rowCount()) << "seed " << seed;
        for (std::size_t other = 0; other < model.rowCount(); ++other)
            for (std::size_t column = 0; column < 5; ++column) {
                std::string expected(model.cell(other, column));
                if (other == row && column == FlowColumn)
                    expected = text::withDecimalSeparator(flow, network.style().decimalSeparator);
                ASSERT_EQ(again.model().cell(other, column), expected)
                    << "seed " << seed << ", row " << other << ", column " << column;
            }
        // Only the edited row's line differs: the bytes before and after it are the file's.
        const table::FileLayout layout(bytes, model.input().delimiter);
        const std::string_view record = layout.records()[row].text;
        const std::size_t start = static_cast<std::size_t>(record.data() - layout.bytes().data());
        const std::size_t after = bytes.size() - start - record.size();
        // Russian typed into a file of ASCII alone brings the byte-order mark.
        if (saved.starts_with(text::byteOrderMark) && !bytes.starts_with(text::byteOrderMark)) {
            EXPECT_TRUE(std::all_of(bytes.begin(), bytes.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
            saved.erase(0, text::byteOrderMark.size());
        }
        // saved must be long enough to hold the untouched head and tail before they are compared.
        ASSERT_GE(saved.size(), start + after) << "seed " << seed;
        EXPECT_EQ(saved.substr(0, start), bytes.substr(0, start)) << "seed " << seed;
        EXPECT_EQ(saved.substr(saved.size() - after), bytes.substr(bytes.size() - after))
            << "seed " << seed;
    }
}

} // namespace
} // namespace velor::files
