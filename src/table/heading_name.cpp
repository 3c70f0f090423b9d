#include "table/heading_name.h"

#include "text/spaces.h"

namespace velor::table {
namespace {

bool opens(char c) {
    return c == '(' || c == '[';
}

bool closes(char c) {
    return c == ')' || c == ']';
}

// Where the bracket closing the text opens; the text's size when it does not
// end in a bracket or the bracket is never opened.
std::size_t bracketedEnd(std::string_view text) {
    if (text.empty() || !closes(text.back()))
        return text.size();
    std::size_t depth = 0;
    for (std::size_t at = text.size(); at-- > 0;) {
        if (closes(text[at]))
            ++depth;
        else if (opens(text[at]) && --depth == 0)
            return at;
    }
    return text.size();
}

} // namespace

std::string_view headingName(std::string_view heading) {
    // A comma inside brackets belongs to them: "Сечение (a, b), мм".
    std::size_t depth = 0;
    std::size_t end = 0;
    for (; end < heading.size(); ++end) {
        if (opens(heading[end]))
            ++depth;
        else if (closes(heading[end]) && depth > 0)
            --depth;
        else if (heading[end] == ',' && depth == 0)
            break;
    }
    const std::string_view beforeComma = text::withoutSpacesAround(heading.substr(0, end));
    return text::withoutSpacesAround(beforeComma.substr(0, bracketedEnd(beforeComma)));
}

} // namespace velor::table
