#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velor::text {

// A number column's text as parseNumber reads it: without the spaces around it,
// without the spaces that group its whole part's digits by three ("1 200", and
// the no-break spaces Excel writes there), and with the comma for a decimal
// point. A text that needs no change is given back as it stands (trimmed), and
// nothing is allocated; one that does is made in `changed`. A space that groups
// nothing ("12 ,5", "1 20") stays, so the number fails to read as before.
std::string_view numberFieldText(std::string_view text, std::string& changed);

// A number typed with a point reads as with the comma, as the window's keys
// make it; digit groups read as one number (see numberFieldText).
class WithComma {
public:
    explicit WithComma(std::string_view text) : m_text(numberFieldText(text, m_changed)) {}
    WithComma(const WithComma&) = delete;
    WithComma& operator=(const WithComma&) = delete;
    operator std::string_view() const { return m_text; }

private:
    std::string m_changed;
    std::string_view m_text;
};

// A number column's value, read as WithComma reads it; nothing when it is
// empty or no number (a row that needs it says so itself).
std::optional<double> numberOf(std::string_view text);

} // namespace velor::text
