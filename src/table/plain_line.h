#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Most lines of a file are plain: no quote, no carriage return but the
// one of a CRLF line end. Such a line reads the same split at its delimiters
// as libcsv reads it, and is split so without it.

namespace velor::table {

// The fields of a whole line (its '\n' included) into fields, views of line;
// none for a blank line. False, and fields left as they may be, when the line
// is not plain: no line end yet, a quote, a carriage return within it, or
// longer than longest.
bool splitPlainLine(std::string_view line, char delimiter, std::size_t longest,
                    std::vector<std::string_view>& fields);

// Whether lines may be split at this delimiter at all: not at a quote or a
// line break.
constexpr bool splitsPlainly(char delimiter) {
    return delimiter != '"' && delimiter != '\r' && delimiter != '\n';
}

} // namespace velor::table
