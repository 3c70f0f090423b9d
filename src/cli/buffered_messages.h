#pragma once

#include <cstdio>
#include <vector>

// Standard error fully buffered for a while. A network with a million failing
// rows says so in a million lines, and standard error, unbuffered, writes each
// line by itself; through this stream they go out in large writes. Closed (and
// so written out) before anything else is written, the messages keep their
// place among the outputs.

namespace velor::cli {

class BufferedMessages {
public:
    BufferedMessages();
    ~BufferedMessages();
    BufferedMessages(const BufferedMessages&) = delete;
    BufferedMessages& operator=(const BufferedMessages&) = delete;

    // Standard error itself when it could not be opened again.
    std::FILE* stream() const { return m_file ? m_file : stderr; }
    // Writes out what is held; stream() is standard error after it.
    void close();

private:
    std::FILE* m_file = nullptr;
    std::vector<char> m_buffer; // m_file's, until it is closed
};

} // namespace velor::cli
