#pragma once

#include <array>
#include <string>
#include <string_view>

// How a field is written into a CSV row: quoted when it holds the delimiter, a
// quote or a line break, its quotes doubled. Numbers are written with the
// decimal comma, or with a point where the comma is the delimiter.

namespace velor::table {

class CsvFormat {
public:
    explicit CsvFormat(char delimiter);
    char delimiter() const { return m_delimiter; }
    // The decimal separator of figures: the comma, or the point where the
    // comma is the delimiter.
    char decimalSeparator() const { return m_delimiter == ',' ? '.' : ','; }

    void appendField(std::string& row, std::string_view text) const;
    // The same into a buffer with room for 2 × size + 2 characters; returns
    // the end of what was written.
    char* writeField(char* at, std::string_view text) const;
    // A number shown with the decimal comma; it is never quoted.
    void appendNumber(std::string& row, std::string_view shown) const;

private:
    static char* writeQuoted(char* at, std::string_view text);

    char m_delimiter;
    std::array<bool, 256> m_quoted{}; // the characters that make a field quoted
};

} // namespace velor::table
