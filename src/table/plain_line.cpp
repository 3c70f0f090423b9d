/*
 * Splits a whole plain line at its delimiters into views of it, giving up on any line that needs a
 * full CSV parser.
 */
#include "table/plain_line.h"

namespace velor::table {

bool splitPlainLine(std::string_view line, char delimiter, std::size_t longest,
                    std::vector<std::string_view>& fields) {
    if (line.empty() || line.back() != '\n' || line.size() > longest)
        return false;
    line.remove_suffix(1);
    // One carriage return just before the '\n' is a CRLF ending; any other sends the line back.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    fields.clear();
    if (line.empty())
        return true;
    const char* const text = line.data();
    std::size_t start = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char c = text[at];
        if (c == delimiter) {
            fields.emplace_back(text + start, at - start);
            start = at + 1;
        } else if (c == '"' || c == '\r') {
            return false;
        }
    }
    // The last field: "a;;b" gives a, an empty field and b.
    fields.emplace_back(text + start, line.size() - start);
    return true;
}

} // namespace velor::table
