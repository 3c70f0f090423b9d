/*
 * Writes a network model back to bytes, reusing the read file's bytes wherever the model still
 * matches them. Writing aligns the model's rows with the layout's records and handles each row by
 * how it matches. An unchanged record is copied whole, an edited one is rebuilt field by field
 * keeping the fields that still match, and an added row is written anew. Composer stitches the
 * lead, lines, gaps and trailer together and settles the last line end. New fields are quoted by
 * CsvFormat and, for Windows-1251, encoded with a round-trip check that throws Unwritable.
 */
#include "files/network_text.h"

#include "files/row_alignment.h"
#include "table/csv_format.h"
#include "text/decimal_separator.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace velor::files {
namespace {

// What is written, a line at a time: a line without its line end (the file's
// last) gets one when anything follows it.
class Composer {
public:
    // Holds only a view of the line end, so the style's string must outlive the Composer.
    explicit Composer(std::string_view lineEnd) : m_lineEnd(lineEnd) {}

    // Raw bytes first close an open line, so a record read without a line end gets one before
    // whatever follows it.
    void raw(std::string_view bytes) {
        if (bytes.empty())
            return;
        closeLine();
        m_out += bytes;
    }
    void line(std::string_view text, std::string_view lineEnd) {
        closeLine();
        m_out += text;
        m_out += lineEnd;
        // An empty line end means a record read last without one; it stays open until something
        // follows it.
        m_lineOpen = lineEnd.empty();
    }
    std::string finished(bool endsWithLineEnd) {
        // Trims the trailing line end only when the style says the file had none and no line is
        // left open. For example, with \r\n, "a;b\r\n" becomes "a;b".
        if (!endsWithLineEnd && !m_lineOpen && m_out.ends_with(m_lineEnd))
            m_out.resize(m_out.size() - m_lineEnd.size());
        return std::move(m_out);
    }

private:
    void closeLine() {
        if (m_lineOpen)
            m_out += m_lineEnd;
        m_lineOpen = false;
    }

    std::string_view m_lineEnd;
    std::string m_out;
    bool m_lineOpen = false;
};

// The cast makes bytes from 0x80 upward count as non-ASCII even where char is signed.
bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

class Writing {
public:
    Writing(const network::Model& model, const FileStyle& style, const table::FileLayout* layout)
        : m_model(model), m_style(style), m_layout(layout), m_format(style.delimiter),
          m_numbers(numberColumns(model.header())) {}

    std::string text() {
        Composer out(m_style.lineEnd);
        // A layout brings back its own lead bytes. Only a file written anew gets the byte-order
        // mark, and never for Windows-1251.
        if (m_layout)
            out.raw(m_layout->lead());
        else if (m_style.byteOrderMark && m_style.encoding != text::TextEncoding::Cp1251)
            out.raw(text::byteOrderMark);
        writeHeader(out);
        const std::vector<table::LaidRecord> noRecords;
        // With no layout, there is no record to match, so every row is written anew.
        const std::vector<table::LaidRecord>& records = m_layout ? m_layout->records() : noRecords;
        const std::vector<RowOrigin> origins =
            alignRows(m_model.rowCount(), records.size(), [&](std::size_t row, std::size_t record) {
                return sameRow(row, records[record]);
            });
        // nextRecord is the first record whose gap is still unwritten. For example, if records 2
        // and 3 were removed and a row maps to record 4, the gaps of records 2, 3 and 4 are
        // written before that row.
        std::size_t nextRecord = 0;
        for (std::size_t row = 0; row < origins.size(); ++row) {
            const RowOrigin origin = origins[row];
            if (origin.record == noRecord) {
                // An added row takes the style's line end.
                out.line(formattedRow(row, nullptr), m_style.lineEnd);
                continue;
            }
            // The blank lines of removed records stay.
            for (; nextRecord <= origin.record; ++nextRecord)
                out.raw(records[nextRecord].gapBefore);
            const table::LaidRecord& record = records[origin.record];
            // A matched row keeps its record's own line end, so a file with mixed line ends keeps
            // them.
            out.line(origin.unchanged ? std::string(record.text) : formattedRow(row, &record),
                     record.lineEnd);
        }
        // The gaps of records after the last matched one are still written, before the trailer.
        for (; nextRecord < records.size(); ++nextRecord)
            out.raw(records[nextRecord].gapBefore);
        if (m_layout)
            out.raw(m_layout->trailer());
        std::string written = out.finished(m_style.endsWithLineEnd);
        // A file of ASCII alone that takes other letters takes them in UTF-8,
        // and the mark spreadsheets read UTF-8 by.
        if (m_style.encoding == text::TextEncoding::Unknown && !m_style.byteOrderMark &&
            !isAscii(written))
            written.insert(0, text::byteOrderMark);
        return written;
    }

private:
    // The read header is copied when its fields decode to the model's names. Otherwise it is
    // rebuilt, keeping the read header's line end if there was one.
    void writeHeader(Composer& out) {
        const table::LaidRecord* header = m_layout ? m_layout->header() : nullptr;
        const std::vector<std::string>& names = m_model.header();
        if (header && sameFields(
                          names.size(), [&](std::size_t at) { return names[at]; }, header->text)) {
            out.line(header->text, header->lineEnd);
            return;
        }
        // With no names to write, no header line is written.
        if (names.empty())
            return;
        std::string line;
        for (std::size_t at = 0; at < names.size(); ++at)
            appendField(line, at, names[at], "заголовок");
        out.line(line, header ? header->lineEnd : std::string_view(m_style.lineEnd));
    }

    // Reuses m_fields across calls. The counts must match exactly, so a record with one more field
    // than the row never matches.
    template <typename Cell>
    bool sameFields(std::size_t count, const Cell& cell, std::string_view recordText) {
        table::splitRecord(recordText, m_style.delimiter, m_fields);
        if (m_fields.size() != count)
            return false;
        for (std::size_t at = 0; at < count; ++at)
            if (decoded(m_fields[at].value) != cell(at))
                return false;
        return true;
    }

    bool sameRow(std::size_t row, const table::LaidRecord& record) {
        return sameFields(
            m_model.input().rows.fieldCount(row),
            [&](std::size_t at) { return m_model.cell(row, at); }, record.text);
    }

    // A field's value read from the file, in UTF-8 as the model holds it.
    std::string_view decoded(const std::string& value) {
        // The returned view points into m_decoded and is valid only until the next call, so every
        // caller compares it at once.
        if (m_style.encoding != text::TextEncoding::Cp1251)
            return value;
        m_decoded.clear();
        text::appendUtf8FromCp1251(m_decoded, value);
        return m_decoded;
    }

    // A row written anew; record: the one it was edited from, whose fields
    // that are as they were are written as they stood.
    std::string formattedRow(std::size_t row, const table::LaidRecord* record) {
        // fields stays empty for an added row, so each of its cells is formatted anew.
        std::vector<table::LaidField> fields;
        if (record)
            table::splitRecord(record->text, m_style.delimiter, fields);
        // A row added has the header's columns, as a spreadsheet writes it.
        const std::size_t count = std::max(m_model.input().rows.fieldCount(row),
                                           record ? std::size_t{0} : m_model.header().size());
        std::string line;
        const std::string where = "строка " + std::to_string(row + 1);
        for (std::size_t at = 0; at < count; ++at) {
            const std::string_view cell = m_model.cell(row, at);
            // A field that decodes to the cell's value keeps its raw bytes, quotes included.
            if (at < fields.size() && decoded(fields[at].value) == cell) {
                if (at > 0)
                    line += m_style.delimiter;
                line += fields[at].raw;
                continue;
            }
            // Only number columns get the style's decimal separator; the other columns are written
            // as typed.
            const bool number = at < m_numbers.size() && m_numbers[at];
            appendField(line, at,
                        number ? text::withDecimalSeparator(cell, m_style.decimalSeparator)
                               : std::string(cell),
                        where);
        }
        return line;
    }

    void appendField(std::string& line, std::size_t at, std::string_view cell,
                     const std::string& where) {
        if (at > 0)
            line += m_style.delimiter;
        m_field.clear();
        // Quoting is decided on the UTF-8 text, before it is encoded.
        m_format.appendField(m_field, cell);
        line += encoded(m_field, where, at);
    }

    // Encodes one UTF-8 character at a time and decodes its bytes back. A mismatch means
    // Windows-1251 has no byte for that character.
    std::string encoded(std::string_view utf8, const std::string& where, std::size_t column) {
        if (m_style.encoding != text::TextEncoding::Cp1251)
            return std::string(utf8);
        std::string bytes;
        for (std::size_t at = 0; at < utf8.size();) {
            const std::optional<text::Utf8Character> character =
                text::utf8CharacterAt(utf8.substr(at));
            const std::string_view piece = utf8.substr(at, character ? character->length : 1);
            std::string back;
            // start marks where this character's bytes begin, so only they are decoded back.
            const std::size_t start = bytes.size();
            text::appendCp1251FromUtf8(bytes, piece);
            text::appendUtf8FromCp1251(back, std::string_view(bytes).substr(start));
            if (back != piece)
                throw Unwritable(where + ", столбец «" + columnName(column) + "»: символа «" +
                                 std::string(piece) + "» нет в кодировке файла Windows-1251");
            at += piece.size();
        }
        return bytes;
    }

    std::string columnName(std::size_t column) const {
        const std::vector<std::string>& header = m_model.header();
        // A column past the header is named by its 1-based number; for example, index 6 gives "7".
        return column < header.size() ? header[column] : std::to_string(column + 1);
    }

    const network::Model& m_model;
    const FileStyle& m_style;
    const table::FileLayout* m_layout;
    table::CsvFormat m_format;
    std::vector<bool> m_numbers;
    std::vector<table::LaidField> m_fields;
    std::string m_decoded;
    std::string m_field;
};

} // namespace

std::string networkText(const network::Model& model, const FileStyle& style,
                        const table::FileLayout* layout) {
    // A fresh Writing is built per call, so its scratch buffers and its references to the model,
    // style and layout live only for this call.
    return Writing(model, style, layout).text();
}

} // namespace velor::files
