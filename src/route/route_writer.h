#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Rows written as CSV, buffered: a field with the delimiter, a quote or a line
// break in it is quoted, its quotes doubled. Numbers are written with the
// decimal comma, or with a point where the comma is the delimiter.

namespace velor::route {

class RouteWriter {
public:
    RouteWriter(std::FILE* out, char delimiter, std::string_view lineEnd);
    ~RouteWriter();
    RouteWriter(const RouteWriter&) = delete;
    RouteWriter& operator=(const RouteWriter&) = delete;

    void field(std::string_view text);
    // A number shown with the decimal comma.
    void number(std::string_view shown);
    void endRow();
    // Writes out what is buffered; false when the output failed.
    bool flush();

private:
    std::FILE* m_out;
    char m_delimiter;
    std::string m_lineEnd;
    std::string m_buffer;
    bool m_rowStarted = false;
    bool m_failed = false;
};

} // namespace velor::route
