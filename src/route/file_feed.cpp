/*
 * Reads a file in 64 KiB pieces, decodes each and feeds it to the reader, reporting the encoding
 * after every piece and after the end.
 */
#include "route/file_feed.h"

#include <vector>

namespace velor::route {

bool feedFile(std::FILE* in, FileDecoding& decoding, RouteReader& reader,
              const std::function<void(TextEncoding)>& encodingKnown) {
    std::vector<char> chunk(1 << 16);
    while (const std::size_t read = std::fread(chunk.data(), 1, chunk.size(), in)) {
        const std::string_view text = decoding.decode({chunk.data(), read});
        encodingKnown(decoding.encoding());
        reader.feed(text);
    }
    // On a read error the held bytes are dropped and the reader is left unfinished.
    if (std::ferror(in))
        return false;
    const std::string_view rest = decoding.finish();
    encodingKnown(decoding.encoding());
    reader.feed(rest);
    reader.finish();
    return true;
}

} // namespace velor::route
