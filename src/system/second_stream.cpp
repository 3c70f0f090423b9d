/*
 * Duplicates the stream's descriptor and opens a new stream on it: one file, two buffers.
 */
#include "system/second_stream.h"

#include <unistd.h>

namespace velor::system {

std::FILE* secondStreamOn(std::FILE* stream, const char* mode) {
    const int copy = dup(fileno(stream));
    if (copy < 0)
        return nullptr;
    std::FILE* second = fdopen(copy, mode);
    if (!second)
        ::close(copy);
    return second;
}

} // namespace velor::system
