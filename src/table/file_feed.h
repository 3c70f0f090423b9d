#pragma once

#include "table/file_decoding.h"
#include "table/read_ahead.h"
#include "table/reader.h"

#include <cstdio>
#include <functional>
#include <optional>

namespace velor::table {

// Feeds a file to a reader as it is read, as UTF-8 whichever encoding it came
// in; told each time its encoding may have become known. False when the file
// could not be read.
bool feedFile(std::FILE* in, FileDecoding& decoding, Reader& reader,
              const std::function<void(text::TextEncoding)>& encodingKnown);

// The same from a file read ahead for its encoding, known before.
bool feedFile(ReadAhead& in, FileDecoding& decoding, Reader& reader);

// The bytes from where the file stands to its end, where it can tell them (a
// file on disk, not a pipe), before anything is read of it.
std::optional<std::size_t> bytesLeftIn(std::FILE* in);

} // namespace velor::table
