#pragma once

#include "files/file_style.h"
#include "network/model.h"
#include "table/file_layout.h"

#include <stdexcept>
#include <string>

// A network's rows as the bytes of its file. Where the rows are as the file
// had them, the file's own bytes are written again, so an unchanged file is
// written byte for byte: its quotes, its blank lines (which are no rows: they
// stay where they stood, before the row they stood before) and its last line
// with or without a line end. An edited row keeps its place, its line end and
// the fields that are as they were; a field typed anew is written in the
// file's delimiter and decimal separator (in the columns numbers are read
// from) and quoted where it must be.

namespace velor::files {

// A text the file's encoding has no bytes for; what() says where, in Russian.
class Unwritable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// layout: the file the model was read from; nothing for a file written anew.
std::string networkText(const network::Model& model, const FileStyle& style,
                        const table::FileLayout* layout);

} // namespace velor::files
