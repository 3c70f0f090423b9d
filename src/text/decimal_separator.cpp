/*
 * Detects whether a number's text uses a comma or point decimal separator and swaps it for
 * another.
 */
#include "text/decimal_separator.h"

#include <algorithm>

namespace velor::text {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isDigit);
}

} // namespace

char decimalSeparatorOf(std::string_view text) {
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    const std::size_t at = text.find_first_of(",.");
    // "5" and "5," give none; ",5" passes, an empty integer part counting as all digits.
    if (at == std::string_view::npos || at + 1 == text.size())
        return '\0';
    if (!allDigits(text.substr(0, at)) || !allDigits(text.substr(at + 1)))
        return '\0';
    return text[at];
}

std::string withDecimalSeparator(std::string_view typed, char separator) {
    std::string written(typed);
    const char had = decimalSeparatorOf(typed);
    // Only one separator can be in such text: "-0.25" with ',' gives "-0,25".
    if (had != '\0')
        std::replace(written.begin(), written.end(), had, separator);
    return written;
}

} // namespace velor::text
