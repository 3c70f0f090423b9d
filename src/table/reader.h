#pragma once

#include <csv.h>

#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A delimited file (a route, a network) read as it streams in, a row at a time, by libcsv: quoted
// fields (with delimiters, quotes and line breaks inside), CRLF line ends and a
// UTF-8 byte-order mark; plain lines, most of a file, are split without it.
// The delimiter is read from the header line: ";" if it has one, else a tab if
// it has one, else ",". Blank lines are no rows.

namespace velor::table {

class Reader {
public:
    // Where the rows go as they are read, a field at a time.
    class Rows {
    public:
        virtual ~Rows() = default;
        // The string the next field of the row being read goes into (as it
        // stands, unquoted).
        virtual std::string& nextField() = 0;
        // The row is complete: it started on line; cut says a field grew beyond
        // what a row may hold and was cut.
        virtual void endRow(long line, bool cut) = 0;
        // A whole row at once, from a plain line (see plain_line.h): its
        // fields are views valid for the call. Each field through nextField()
        // and then endRow() unless taken as they are.
        virtual void wholeRow(long line, std::span<const std::string_view> fields);
    };

    explicit Reader(Rows& rows);
    // Reads with this delimiter instead of finding it in the header line.
    Reader(Rows& rows, char delimiter);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The next bytes of the file, in any pieces.
    void feed(std::string_view bytes);
    // The end of the file: the last row even without a line end.
    void finish();

    // Known once the header line is read; "," before.
    char delimiter() const { return m_delimiter; }
    // Whether the file began with a UTF-8 byte-order mark (spreadsheets read
    // the file as UTF-8 by it).
    bool hasByteOrderMark() const { return m_byteOrderMark; }
    // "\r\n" when the header line ends so, else "\n".
    std::string_view lineEnd() const { return m_crlf ? "\r\n" : "\n"; }

private:
    void initParser();
    void headerLineRead();
    void start(std::string_view headerLine);
    void parseLine(std::string_view line);
    // False when libcsv stopped at a field grown too long.
    bool parsedByLibcsv(std::string_view bytes);
    static void onField(void* text, std::size_t size, void* reader) noexcept;
    static void onRowEnd(int terminator, void* reader) noexcept;
    void rethrowFromRows();

    Rows& m_rows;
    csv_parser m_parser{};
    bool m_started = false;
    std::string m_headerLine; // gathered until its line ends
    char m_delimiter = ',';
    bool m_delimiterGiven = false;
    bool m_crlf = false;
    bool m_byteOrderMark = false;
    bool m_cut = false;        // the row being parsed lost a part of a field
    long m_line = 0;           // the line being parsed
    long m_rowStart = 0;       // the line the row being parsed started on
    bool m_lineGoesOn = false; // the last piece parsed ended within its line
    // libcsv holds nothing of a row, and no field of the next row has gone to
    // m_rows: only then may a plain line be split without libcsv.
    bool m_betweenRows = true;
    bool m_rowEnded = false;         // libcsv ended a row since this was cleared
    std::exception_ptr m_rowsFailed; // thrown by m_rows inside libcsv's callbacks
    // The fields of the plain line being split, reused.
    std::vector<std::string_view> m_plainFields;
};

} // namespace velor::table
