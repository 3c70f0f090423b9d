/*
 * Exercises the helpers behind workbook output. The first picks how many decimal places a residual
 * gets, so that one over the tolerance never looks equal to it. The second makes a cell's text
 * something XML can carry and a cell can hold. The third counts a CSV file's rows before a
 * workbook is written, copying what it reads if asked. The fourth chooses between CSV and XLSX
 * output from an option or an output name. Each test runs a table of cases and prints the failing
 * case's inputs.
 */
#include "cli/workbook_output.h"
#include "network/printed_columns.h"
#include "report/section_sheet.h"
#include "report/workbook.h"
#include "table/row_count.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace velor {
namespace {

// Rounding 10.03 to one place gives 10,0, which reads as within a tolerance of 10, so two places
// are expected: 10,03. Places stop at four, so 10.00001 still shows as 10,0000. A residual equal
// to the tolerance, like 2.27, counts as within and keeps one place.
TEST(ResidualPlaces, AResidualOverTheToleranceNeverShowsAsTheTolerance) {
    const struct {
        double residual;
        double tolerance;
        int places;
    } cases[] = {
        {10.03, 10, 2},                     // 10,0 would read as within
        {10.04999, 10, 2},                  // 10,05 is over
        {10.0004, 10, 4},                   // no more than four: 10,0004
        {10.00001, 10, 4},                  // shown as 10,0000 even so, red all the same
        {10.05, 10, 1},                     // 10,1 shows it
        {9.97, 10, 1},                      // within: 10,0 is no lie
        {28.27, 10, 1},    {2.27, 2.27, 1}, // equal is within
    };
    for (const auto& [residual, tolerance, places] : cases)
        EXPECT_EQ(network::residualShownPlaces(residual, tolerance, 1), places)
            << residual << " against " << tolerance;
}

// Tab, carriage return and line feed must pass unchanged. NUL and the other bytes below 0x20 each
// become one "?".
TEST(CellText, KeepsWhatXmlCarriesAndCutsAtACellsLength) {
    EXPECT_EQ(report::cellText("решётка\tна входе\r\n"), "решётка\tна входе\r\n");
    // The length argument of 5 keeps the embedded NUL, which would otherwise end the literal.
    EXPECT_EQ(report::cellText(std::string("a\0b\x01\x1f", 5)), "a?b??");
    // What is not a character XML holds, each as one "?": noncharacters, bytes
    // of another encoding, a surrogate, a sequence cut short.
    const struct {
        const char* text;
        const char* cell;
    } unwritable[] = {
        {"a\xEF\xBF\xBF"
         "b\xEF\xBF\xBE",
         "a?b?"},
        {"r\xF2\xE5\xF1\xF2.csv", "r????.csv"},
        {"\xED\xA0\x80", "???"},
        {"ж\xD0", "ж?"},
        {"\xF0\x9F\x92\xA8 \xE2\x82\xAC", "\xF0\x9F\x92\xA8 \xE2\x82\xAC"},
    };
    // The last case expects well-formed multi-byte text back exactly as it came, so only bad
    // sequences are replaced.
    for (const auto& [text, cell] : unwritable)
        EXPECT_EQ(report::cellText(text), cell) << text;
    // 32 767 characters, counted as characters: a two-byte letter is not cut in half.
    std::string cyrillic;
    // 40000 two-byte letters make 80000 bytes. Cutting at 32767 characters must leave 65534 bytes,
    // whereas a cut by bytes would split a letter. The ASCII case leaves 32767 bytes.
    for (int index = 0; index < 40000; ++index)
        cyrillic += "ж";
    EXPECT_EQ(report::cellText(cyrillic).size(), 2u * 32767);
    EXPECT_EQ(report::cellText(std::string(40000, 'a')).size(), 32767u);
}

// Writes the text to a temporary file and rewinds it, because countRows reads from the stream's
// current position. The unique_ptr closes the file with fclose on every return. copy is passed
// through to countRows unchanged.
std::optional<std::size_t> rowsOf(const std::string& text, std::FILE* copy = nullptr) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::tmpfile(), std::fclose);
    std::fwrite(text.data(), 1, text.size(), in.get());
    std::rewind(in.get());
    return table::countRows(in.get(), text::TextEncoding::Unknown, copy);
}

// The header is never counted. Blank lines and rows of delimiters alone are not rows, a quoted
// line break stays inside one row, and a leading byte order mark with comma delimiters still
// yields one row.
TEST(CountRows, CountsTheRowsAWorkbookWillHold) {
    const struct {
        const char* text;
        std::size_t rows;
    } cases[] = {
        {"", 0},
        {"element;flow\n", 0},
        {"element;flow\nduct;1\nduct;2\n", 2},
        {"element;flow\nduct;1\nduct;2", 2},              // no line end after the last
        {"element;flow\r\n\r\nduct;1\r\n;\r\n;;\r\n", 1}, // blank and spreadsheets' empty rows
        {"element;note\nduct;\"two\nlines\"\nduct;x\n", 2},
        {"\xef\xbb\xbf"
         "element,flow\nduct,1\n",
         1},
    };
    for (const auto& [text, rows] : cases)
        EXPECT_EQ(rowsOf(text), rows) << text;
}

// The copy must hold exactly the bytes countRows read. It is rewound before reading back, and the
// 64-byte buffer is shrunk to the count fread returns.
TEST(CountRows, CopiesWhatItReads) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> copy(std::tmpfile(), std::fclose);
    const std::string text = "element;flow\nduct;1\n";
    ASSERT_EQ(rowsOf(text, copy.get()), 1u);
    std::rewind(copy.get());
    std::string copied(64, '\0');
    copied.resize(std::fread(copied.data(), 1, copied.size(), copy.get()));
    EXPECT_EQ(copied, text);
}

// An explicit format wins, but only in lower case ("XLSX" is refused). Without one, a name ending
// in .xlsx in any case chooses XLSX, and everything else chooses CSV. XLSX to no name or to "-"
// gives nullopt.
TEST(OutputFormat, ByOptionElseByName) {
    using cli::OutputFormat;
    const struct {
        const char* format;
        const char* output;
        std::optional<OutputFormat> chosen;
    } cases[] = {
        {"", "", OutputFormat::Csv},
        {"", "-", OutputFormat::Csv},
        {"", "расчёт.csv", OutputFormat::Csv},
        {"", "расчёт.xlsx", OutputFormat::Xlsx},
        {"", "РАСЧЁТ.XLSX", OutputFormat::Xlsx},
        {"", "xlsx", OutputFormat::Csv},
        {"", "a.xlsx.csv", OutputFormat::Csv},
        {"csv", "a.xlsx", OutputFormat::Csv},
        {"xlsx", "a.txt", OutputFormat::Xlsx},
        {"xlsx", "", std::nullopt}, // a workbook is no stream
        {"xlsx", "-", std::nullopt},
        {"ods", "a.ods", std::nullopt},
        {"XLSX", "a.txt", std::nullopt},
    };
    for (const auto& [format, output, chosen] : cases)
        EXPECT_EQ(cli::outputFormatOf(format, output), chosen) << format << " " << output;
}

} // namespace
} // namespace velor
