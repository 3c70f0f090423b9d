#pragma once

#include "duct/columns.h"
#include "duct/element.h"
#include "duct/row_outcome.h"
#include "network/name_pipe.h"
#include "network/row_readings.h"
#include "network/row_store.h"
#include "table/diagnostics.h"
#include "text/text_encoding.h"
#include "text/with_comma.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

// A network's rows, read whole from a file or held by a table editor: a
// branched system is worked out only once all of it is known, from the ends
// toward the fan. A file is read as routes are (the same columns, names,
// delimiters and encodings); spreadsheets' empty rows are none.

namespace velor::network {

struct NetworkInput {
    std::vector<std::string> header;
    long headerLine = 0;
    duct::ColumnPlaces columns; // placed from the header when it is worked out
    char delimiter = ';';
    std::string lineEnd = "\n";
    bool byteOrderMark = false;
    text::TextEncoding encoding = text::TextEncoding::Unknown;
    RowStore rows;
    // What the rows say, read before, when a model keeps it: else each is
    // read from its text when asked.
    const RowReadings* readings = nullptr;

    // A row's text of an input column; empty when the header or the row lacks it.
    std::string_view text(std::size_t row, std::size_t input) const {
        return rows.field(row, columns.place[input]);
    }
    // The same as the rows hold it, for what is kept by the million.
    StoredText storedText(std::size_t row, std::size_t input) const {
        return rows.storedField(row, columns.place[input]);
    }
    // A row's element; nothing for an unknown one (the row fails on it).
    std::optional<duct::Element> element(std::size_t row) const {
        return readings ? readings->element(row) : elementRead(row);
    }
    // A row's flow; nothing where it gives none or no number (the row fails on it).
    std::optional<double> flow(std::size_t row) const {
        return readings ? readings->flow(row) : flowRead(row);
    }
    SizeReading size(std::size_t row) const {
        return readings ? readings->size(row) : sizeRead(row);
    }
    // The same of a row whose fields are read already.
    std::optional<duct::Element> element(std::size_t row,
                                         std::span<const std::string_view> fields) const {
        return readings ? readings->element(row)
                        : duct::elementNamed(columns.of(fields, duct::inputColumnAt("element")));
    }
    std::optional<double> flow(std::size_t row, std::span<const std::string_view> fields) const {
        return readings ? readings->flow(row)
                        : text::numberOf(columns.of(fields, duct::inputColumnAt("flow")));
    }

    // The same read from the row's text.
    std::optional<duct::Element> elementRead(std::size_t row) const {
        return duct::elementNamed(text(row, duct::inputColumnAt("element")));
    }
    std::optional<double> flowRead(std::size_t row) const {
        return text::numberOf(text(row, duct::inputColumnAt("flow")));
    }
    SizeReading sizeRead(std::size_t row) const {
        return sizeReadingOf(text(row, duct::inputColumnAt("size")));
    }
};

// Nothing when the file cannot be read, the reason reported as Unusable:
// unreadable, no header. What its header says is told when it is worked out.
// Each row's section name is pushed into names, when given, as soon as the
// row is kept, and names is closed once the file is read, whatever became of it.
std::optional<NetworkInput> readNetwork(std::FILE* in, table::DiagnosticSink& sink,
                                        text::TextEncoding encoding, NamePipe* names = nullptr);
// The same of a file's bytes held in memory.
std::optional<NetworkInput> readNetwork(std::string_view bytes, table::DiagnosticSink& sink,
                                        text::TextEncoding encoding);

} // namespace velor::network
