#pragma once

#include "text/text_encoding.h"
#include <cstdio>

#include <string>

// A file's output, buffered: rows are appended as they are written and go
// out a block at a time. The first write that fails throws OutputFailure with
// the system's reason, so that nothing more is worked out for nobody.

namespace velor::table {

class Writer {
public:
    explicit Writer(std::FILE* out);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Where the next bytes go; whatever is appended is written out in time.
    std::string& buffer() { return m_buffer; }
    // The output goes in the encoding its input came in (UTF-8 for ASCII
    // alone); rows are appended in UTF-8 all the same. Told before anything is
    // written: once bytes have gone out it stays, so that an output is never
    // half in one encoding and half in the other.
    void encodeAs(text::TextEncoding encoding);
    // Call after appending a row.
    void rowDone();
    // Writes out what is buffered, and the stream's own buffer.
    void flush();

private:
    std::FILE* m_out;
    std::string m_buffer;
    text::TextEncoding m_encoding = text::TextEncoding::Unknown;
    bool m_started = false; // bytes have gone out
    std::string m_encoded;
};

} // namespace velor::table
