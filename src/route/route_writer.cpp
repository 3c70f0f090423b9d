/*
 * Collects rows in one string and writes them out once 64 KiB or more is waiting; a failed write
 * or flush throws OutputFailure with the system's error text.
 */
#include "route/route_writer.h"

#include "route/output_failure.h"

#include <cerrno>
#include <cstring>

namespace velor::route {
namespace {

constexpr std::size_t flushAt = 1 << 16;

[[noreturn]] void failed() {
    throw OutputFailure(errno != 0 ? std::strerror(errno) : "ошибка записи");
}

} // namespace

RouteWriter::RouteWriter(std::FILE* out) : m_out(out) {
    m_buffer.reserve(flushAt + 4096);
}

void RouteWriter::rowDone() {
    if (m_buffer.size() >= flushAt)
        flush();
}

void RouteWriter::flush() {
    errno = 0;
    const std::size_t size = m_buffer.size();
    const bool written = size == 0 || std::fwrite(m_buffer.data(), 1, size, m_out) == size;
    // The buffer is emptied even when the write failed, before the throw.
    m_buffer.clear();
    if (!written)
        failed();
    if (std::fflush(m_out) != 0)
        failed();
}

} // namespace velor::route
