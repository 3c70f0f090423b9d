/*
 * Buffers rows in UTF-8 and, at each flush, writes them out either as they stand or converted to
 * Windows-1251, flushing the stream too.
 */
#include "table/writer.h"

#include "table/output_failure.h"

#include <cerrno>
#include <cstring>

namespace velor::table {
namespace {

constexpr std::size_t flushAt = 1 << 16;

[[noreturn]] void failed() {
    throw OutputFailure(errno != 0 ? std::strerror(errno) : "ошибка записи");
}

} // namespace

Writer::Writer(std::FILE* out) : m_out(out) {
    m_buffer.reserve(flushAt + 4096);
}

void Writer::encodeAs(text::TextEncoding encoding) {
    if (!m_started)
        m_encoding = encoding;
}

void Writer::rowDone() {
    if (m_buffer.size() >= flushAt)
        flush();
}

void Writer::flush() {
    std::string_view out = m_buffer;
    // Once any bytes went out the encoding is fixed: encodeAs is ignored from then on.
    m_started = m_started || !m_buffer.empty();
    if (m_encoding == text::TextEncoding::Cp1251) {
        m_encoded.clear();
        text::appendCp1251FromUtf8(m_encoded, m_buffer);
        out = m_encoded;
    }
    // Cleared so a failure that leaves errno unset reports the fixed message.
    errno = 0;
    const bool written = out.empty() || std::fwrite(out.data(), 1, out.size(), m_out) == out.size();
    m_buffer.clear();
    if (!written)
        failed();
    if (std::fflush(m_out) != 0)
        failed();
}

} // namespace velor::table
