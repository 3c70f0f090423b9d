#include "route/route_writer.h"

#include <algorithm>

namespace velor::route {
namespace {

constexpr std::size_t flushAt = 1 << 16;

} // namespace

RouteWriter::RouteWriter(std::FILE* out, char delimiter, std::string_view lineEnd)
    : m_out(out), m_delimiter(delimiter), m_lineEnd(lineEnd) {
    m_buffer.reserve(flushAt + 4096);
}

RouteWriter::~RouteWriter() {
    flush();
}

void RouteWriter::field(std::string_view text) {
    if (m_rowStarted)
        m_buffer += m_delimiter;
    m_rowStarted = true;
    const bool quoted =
        text.find_first_of(std::string{m_delimiter, '"', '\r', '\n'}) != std::string_view::npos;
    if (!quoted) {
        m_buffer += text;
        return;
    }
    m_buffer += '"';
    for (const char c : text) {
        if (c == '"')
            m_buffer += '"';
        m_buffer += c;
    }
    m_buffer += '"';
}

void RouteWriter::number(std::string_view shown) {
    if (m_delimiter != ',') {
        field(shown);
        return;
    }
    std::string withPoint(shown);
    std::replace(withPoint.begin(), withPoint.end(), ',', '.');
    field(withPoint);
}

void RouteWriter::endRow() {
    m_buffer += m_lineEnd;
    m_rowStarted = false;
    if (m_buffer.size() >= flushAt)
        flush();
}

bool RouteWriter::flush() {
    if (!m_buffer.empty() &&
        std::fwrite(m_buffer.data(), 1, m_buffer.size(), m_out) != m_buffer.size())
        m_failed = true;
    m_buffer.clear();
    if (std::fflush(m_out) != 0)
        m_failed = true;
    return !m_failed;
}

} // namespace velor::route
