#include "cli/buffered_messages.h"

#include "system/second_stream.h"

namespace velor::cli {

BufferedMessages::BufferedMessages() {
    m_file = system::secondStreamOn(stderr, "w");
    if (!m_file)
        return;
    // Given no buffer, the C library takes the size of its own choosing (4 KiB
    // here): the buffer is given.
    m_buffer.resize(std::size_t{1} << 16);
    std::setvbuf(m_file, m_buffer.data(), _IOFBF, m_buffer.size());
}

BufferedMessages::~BufferedMessages() {
    close();
}

void BufferedMessages::close() {
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
}

} // namespace velor::cli
