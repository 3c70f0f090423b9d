#pragma once

#include "route/file_decoding.h"
#include "route/route_reader.h"

#include <cstdio>
#include <functional>

namespace velor::route {

// Feeds a file to a reader as it is read, as UTF-8 whichever encoding it came
// in; told each time its encoding may have become known. False when the file
// could not be read.
bool feedFile(std::FILE* in, FileDecoding& decoding, RouteReader& reader,
              const std::function<void(TextEncoding)>& encodingKnown);

} // namespace velor::route
