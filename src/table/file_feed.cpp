/*
 * Reads a file in 64 KiB chunks, decodes each to UTF-8 and feeds it to the reader, telling the
 * encoding after every chunk; at the end the decoding's held bytes are fed and the reader
 * finished. A plain FILE* goes through a ReadAhead wrapped round it.
 */
#include "table/file_feed.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

namespace velor::table {
namespace {

bool feedFrom(ReadAhead& in, FileDecoding& decoding, Reader& reader,
              const std::function<void(text::TextEncoding)>& encodingKnown) {
    std::vector<char> chunk(1 << 16);
    while (const std::size_t read = in.read(chunk)) {
        const std::string_view text = decoding.decode({chunk.data(), read});
        if (encodingKnown)
            encodingKnown(decoding.encoding());
        reader.feed(text);
    }
    // On a read error the reader gets neither the held bytes nor its finish.
    if (in.failed())
        return false;
    const std::string_view rest = decoding.finish();
    if (encodingKnown)
        encodingKnown(decoding.encoding());
    reader.feed(rest);
    reader.finish();
    return true;
}

} // namespace

bool feedFile(std::FILE* in, FileDecoding& decoding, Reader& reader,
              const std::function<void(text::TextEncoding)>& encodingKnown) {
    ReadAhead notAhead(in); // read as it stands
    return feedFrom(notAhead, decoding, reader, encodingKnown);
}

bool feedFile(ReadAhead& in, FileDecoding& decoding, Reader& reader) {
    return feedFrom(in, decoding, reader, {});
}

std::optional<std::size_t> bytesLeftIn(std::FILE* in) {
    const long here = std::ftell(in);
    if (here < 0 || std::fseek(in, 0, SEEK_END) != 0)
        return std::nullopt;
    const long end = std::ftell(in);
    // Once moved to the end, a file that cannot move back would be read from the wrong place, so
    // this throws rather than returning nullopt.
    if (std::fseek(in, here, SEEK_SET) != 0)
        throw std::runtime_error("файл не удалось прочитать с того места, где он стоял");
    if (end < here)
        return std::nullopt;
    return static_cast<std::size_t>(end - here);
}

} // namespace velor::table
