#pragma once

#include <cstdio>

// A second stream on the file an open stream writes to, with a buffer of its
// own: what it holds goes out when it is flushed or closed, whatever the first
// stream's buffering.

namespace velor::system {

// nullptr, with errno set, when the file cannot be opened again.
std::FILE* secondStreamOn(std::FILE* stream, const char* mode);

} // namespace velor::system
