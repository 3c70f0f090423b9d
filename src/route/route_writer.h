#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// The route's output, buffered: rows are appended as they are written and go
// out a block at a time.

namespace velor::route {

class RouteWriter {
public:
    explicit RouteWriter(std::FILE* out);
    ~RouteWriter();
    RouteWriter(const RouteWriter&) = delete;
    RouteWriter& operator=(const RouteWriter&) = delete;

    // Where the next bytes go; whatever is appended is written out in time.
    std::string& buffer() { return m_buffer; }
    // Call after appending a row.
    void rowDone();
    // Writes out what is buffered; false when the output failed.
    bool flush();

private:
    std::FILE* m_out;
    std::string m_buffer;
    bool m_failed = false;
};

} // namespace velor::route
