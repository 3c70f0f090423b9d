#pragma once

#include "route/diagnostics.h"
#include "route/row_outcome.h"
#include "route/text_encoding.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// A network file read whole: a branched system is worked out only once all of
// it is known, from the ends toward the fan. It is read as routes are (the same
// columns, names, delimiters and encodings); spreadsheets' empty rows are none.

namespace velor::network {

struct InputRow {
    long line = 0;
    bool cut = false; // a field was cut for its length
    std::vector<std::string> fields;
};

struct NetworkInput {
    std::vector<std::string> header;
    long headerLine = 0;
    route::ColumnPlaces columns;
    char delimiter = ';';
    std::string lineEnd = "\n";
    bool byteOrderMark = false;
    route::TextEncoding encoding = route::TextEncoding::Unknown;
    std::vector<InputRow> rows;

    std::string_view text(const InputRow& row, std::size_t input) const {
        return columns.of(row.fields, input);
    }
};

// A number of a row's column, its point read as the comma and its digit groups
// joined; nothing when it is empty or no number (the row fails on it itself).
std::optional<double> numberOf(std::string_view text);

// Nothing when the file cannot be worked from, the reason reported as
// Unusable: unreadable, no header, no element or section column.
std::optional<NetworkInput> readNetwork(std::FILE* in, route::DiagnosticSink& sink,
                                        route::TextEncoding encoding);

} // namespace velor::network
