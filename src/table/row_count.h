#pragma once

#include "text/text_encoding.h"

#include <cstddef>
#include <cstdio>
#include <optional>

// How many rows a file has under its header, read to its end without
// working any out: for an output that must know before it takes the first.

namespace velor::table {

// Spreadsheets' empty rows are not counted, as they are no rows. copy, when
// given, gets every byte read. Nothing when the file cannot be read or copied.
std::optional<std::size_t> countRows(std::FILE* in, text::TextEncoding encoding, std::FILE* copy);

} // namespace velor::table
