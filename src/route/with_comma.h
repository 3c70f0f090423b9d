#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace velor::route {

// A number typed with a point reads as with the comma, as the window's keys
// make it; a text without one is taken as it stands.
class WithComma {
public:
    explicit WithComma(std::string_view text) : m_text(text) {
        if (text.find('.') == std::string_view::npos)
            return;
        m_changed.assign(text);
        std::replace(m_changed.begin(), m_changed.end(), '.', ',');
        m_text = m_changed;
    }
    WithComma(const WithComma&) = delete;
    WithComma& operator=(const WithComma&) = delete;
    operator std::string_view() const { return m_text; }

private:
    std::string m_changed;
    std::string_view m_text;
};

} // namespace velor::route
