#include "route/route_writer.h"

namespace velor::route {
namespace {

constexpr std::size_t flushAt = 1 << 16;

} // namespace

RouteWriter::RouteWriter(std::FILE* out) : m_out(out) {
    m_buffer.reserve(flushAt + 4096);
}

RouteWriter::~RouteWriter() {
    flush();
}

void RouteWriter::rowDone() {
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
