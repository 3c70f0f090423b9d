#pragma once

#include "network/model.h"
#include "table/file_layout.h"
#include "text/text_encoding.h"

#include <string>
#include <vector>

// How a network file is written: what it was read in, kept so that it is
// saved the way it came, or, for a network that has no file yet, the way
// Excel in a Russian office saves "CSV UTF-8": the semicolon, the decimal
// comma, UTF-8 with its byte-order mark, CRLF line ends.

namespace velor::files {

struct FileStyle {
    char delimiter = ';';
    char decimalSeparator = ',';
    // Unknown (nothing but ASCII so far) writes new text in UTF-8.
    text::TextEncoding encoding = text::TextEncoding::Utf8;
    bool byteOrderMark = true;
    std::string lineEnd = "\r\n";
    bool endsWithLineEnd = true; // the last line, too
};

// The header's columns that the rows' numbers are read from (flow, length,
// zeta...): a number typed into one is written in the file's decimal
// separator. The others (sections, parents, sizes, notes) keep what is typed.
std::vector<bool> numberColumns(const std::vector<std::string>& header);

// The style of a model read from the file laid out so.
FileStyle styleOf(const network::Model& model, const table::FileLayout& layout);

} // namespace velor::files
