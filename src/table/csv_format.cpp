/*
 * Writes CSV fields: a 256-entry table, set in the constructor, marks the characters that force
 * quoting, and writeField copies plainly until it meets one, then starts the field again quoted.
 */
#include "table/csv_format.h"

#include <algorithm>

namespace velor::table {

CsvFormat::CsvFormat(char delimiter) : m_delimiter(delimiter) {
    for (const char special : {delimiter, '"', '\r', '\n'})
        m_quoted[static_cast<unsigned char>(special)] = true;
}

void CsvFormat::appendField(std::string& row, std::string_view text) const {
    const std::size_t start = row.size();
    // Room for the worst case, every character a doubled quote plus the two enclosing ones (three
    // quotes take eight), then trimmed to what was written.
    row.resize(start + 2 * text.size() + 2);
    row.resize(static_cast<std::size_t>(writeField(row.data() + start, text) - row.data()));
}

char* CsvFormat::writeField(char* at, std::string_view text) const {
    // Copied as it is looked at: most fields are a few characters, none of
    // them special.
    char* const start = at;
    for (const char c : text) {
        if (m_quoted[static_cast<unsigned char>(c)])
            return writeQuoted(start, text);
        *at++ = c;
    }
    return at;
}

char* CsvFormat::writeQuoted(char* at, std::string_view text) {
    *at++ = '"';
    for (const char c : text) {
        if (c == '"')
            *at++ = '"';
        *at++ = c;
    }
    *at++ = '"';
    return at;
}

void CsvFormat::appendNumber(std::string& row, std::string_view shown) const {
    const std::size_t start = row.size();
    row += shown;
    // Only the part just appended has its commas swapped: "1,5" becomes "1.5" when the comma is
    // the delimiter.
    std::replace(row.begin() + static_cast<std::ptrdiff_t>(start), row.end(), ',',
                 decimalSeparator());
}

} // namespace velor::table
