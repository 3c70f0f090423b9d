#include "cli/buffered_messages.h"

#include <unistd.h>

namespace velor::cli {

BufferedMessages::BufferedMessages() {
    const int copy = dup(fileno(stderr));
    if (copy < 0)
        return;
    m_file = fdopen(copy, "w");
    if (!m_file) {
        ::close(copy);
        return;
    }
    std::setvbuf(m_file, nullptr, _IOFBF, std::size_t{1} << 16);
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
