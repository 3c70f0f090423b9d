#pragma once

#include "route/file_decoding.h"
#include "route/read_ahead.h"
#include "route/route_reader.h"

#include <cstdio>
#include <functional>

namespace velor::route {

// Feeds a file to a reader as it is read, as UTF-8 whichever encoding it came
// in; told each time its encoding may have become known. False when the file
// could not be read.
bool feedFile(std::FILE* in, FileDecoding& decoding, RouteReader& reader,
              const std::function<void(TextEncoding)>& encodingKnown);

// The same from a file read ahead for its encoding, known before.
bool feedFile(ReadAhead& in, FileDecoding& decoding, RouteReader& reader);

} // namespace velor::route
