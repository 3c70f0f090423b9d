#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A delimited file's bytes as they stand, line by line, so that what is read
// from it can be written back as it was: what comes before the header, each
// record's own text and line end, and the blank lines (and lines of empty
// fields, which are no rows either) between them. Records are split as the
// reader splits them: a field is quoted only where its first character is a
// quote, a doubled quote inside is one, and a quoted field may hold the
// delimiter and line breaks. The bytes are scanned as they came: both of our
// encodings keep ASCII as it is, so a delimiter or a quote is one byte in each.

namespace velor::table {

// One field as the file writes it and as it reads.
struct LaidField {
    std::string_view raw;
    std::string value; // unquoted, still in the file's encoding
};

// A record's fields from text (its line end left out); reused from call to call.
void splitRecord(std::string_view text, char delimiter, std::vector<LaidField>& fields);

struct LaidRecord {
    std::string_view gapBefore; // blank lines and lines of empty fields before it
    std::string_view text;      // without its line end
    std::string_view lineEnd;   // "\r\n", "\n", "\r", or nothing at the file's end
};

class FileLayout {
public:
    // The file's bytes scanned for their records; delimiter as the reader
    // found it.
    FileLayout(std::string bytes, char delimiter);

    char delimiter() const { return m_delimiter; }
    std::string_view bytes() const { return *m_bytes; }
    // The byte-order mark and the blank lines before the header.
    std::string_view lead() const { return m_lead; }
    // Nothing when the file has no header line.
    const LaidRecord* header() const { return m_hasHeader ? &m_header : nullptr; }
    const std::vector<LaidRecord>& records() const { return m_records; }
    // Blank lines after the last record.
    std::string_view trailer() const { return m_trailer; }
    // Whether the file's last line ends with a line end (an empty file's does).
    bool endsWithLineEnd() const;

private:
    // Held apart, so that the views above stay where they are when the layout moves.
    std::shared_ptr<const std::string> m_bytes;
    char m_delimiter;
    std::string_view m_lead;
    LaidRecord m_header;
    bool m_hasHeader = false;
    std::vector<LaidRecord> m_records;
    std::string_view m_trailer;
};

} // namespace velor::table
