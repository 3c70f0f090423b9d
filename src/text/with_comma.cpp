#include "text/with_comma.h"

#include "lookup/failures.h"
#include "lookup/number_text.h"
#include "text/spaces.h"

namespace velor::text {
namespace {

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the blank at `at` (of `length` bytes) groups digits: one to three
// digits before it, which start the number (after its sign) or follow another
// group space, and exactly three after it. Only the whole part is grouped: the
// digits before a decimal separator or an exponent are never a group's start.
bool groupsDigits(std::string_view text, std::size_t at, std::size_t length) {
    std::size_t before = 0;
    while (before < at && isDigit(text[at - before - 1]))
        ++before;
    std::size_t after = 0;
    while (at + length + after < text.size() && isDigit(text[at + length + after]))
        ++after;
    if (before < 1 || before > 3 || after != 3)
        return false;
    const std::size_t groupStart = at - before;
    return groupStart == 0 || (groupStart == 1 && (text[0] == '-' || text[0] == '+')) ||
           (blankAt(text, groupStart - 1) == 1 ||
            spaceBefore(text, groupStart) > 1); // a space, or a no-break one, not a tab
}

} // namespace

std::string_view numberFieldText(std::string_view text, std::string& changed) {
    text = withoutSpacesAround(text);
    // Most numbers have neither a point nor a space: they are read as they stand.
    std::size_t at = 0;
    while (at < text.size() && text[at] != '.' && text[at] != ' ' &&
           static_cast<unsigned char>(text[at]) < 0x80)
        ++at;
    if (at == text.size())
        return text;

    changed.assign(text.substr(0, at));
    bool anyChange = false;
    while (at < text.size()) {
        if (text[at] == '.') {
            changed += ',';
            anyChange = true;
            ++at;
        } else if (const std::size_t blank = blankAt(text, at);
                   blank > 0 && groupsDigits(text, at, blank)) {
            anyChange = true;
            at += blank;
        } else {
            changed += text[at++];
        }
    }
    return anyChange ? std::string_view(changed) : text;
}

std::optional<double> numberOf(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    try {
        return parseNumber(WithComma(text));
    } catch (const Failure&) {
        return std::nullopt;
    }
}

} // namespace velor::text
