// Any bytes as a route file: every row comes back, in order, with its figures
// or its error; the run ends with one of its three statuses, and the status
// tells whether rows failed or went without their loss; never a crash. The
// seeds hold Windows-1251 files and Russian headers too.

#include "fuzz_checks.h"

#include "duct/columns.h"
#include "route/route_run.h"
#include "support/route_run_over.h"
#include "table/file_decoding.h"
#include "table/reader.h"

#include <algorithm>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using velor::fuzz::finding;
using velor::table::Reader;

// The rows a reader finds, each as its fields.
class Collected : public Reader::Rows {
public:
    std::string& nextField() override {
        m_row.emplace_back();
        return m_row.back();
    }
    void endRow(long, bool) override {
        // A row of empty fields is a spreadsheet's empty row: no row at all.
        const bool blank = std::all_of(m_row.begin(), m_row.end(),
                                       [](const std::string& field) { return field.empty(); });
        if (!blank || rows.empty())
            rows.push_back(std::move(m_row));
        m_row.clear();
    }
    std::vector<std::vector<std::string>> rows;

private:
    std::vector<std::string> m_row;
};

using velor::text::TextEncoding;

struct Read {
    std::vector<std::vector<std::string>> rows;
    char delimiter = ',';
    TextEncoding encoding = TextEncoding::Unknown;
};

// The file's rows as UTF-8, in the encoding given or told from the file.
Read readRows(const std::string& file, std::optional<char> delimiter = std::nullopt,
              TextEncoding encoding = TextEncoding::Unknown) {
    velor::table::FileDecoding decoding(encoding);
    std::string bytes(decoding.decode(file));
    bytes += decoding.finish();
    Collected collected;
    std::optional<Reader> reader;
    if (delimiter)
        reader.emplace(collected, *delimiter);
    else
        reader.emplace(collected);
    reader->feed(bytes);
    reader->finish();
    return {std::move(collected.rows), reader->delimiter(), decoding.encoding()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string file(reinterpret_cast<const char*>(data), size);
    const Read input = readRows(file);

    const RouteRunOver ran = runRouteOver(file);
    const velor::cli::ExitStatus status = ran.status;
    const std::string& written = ran.out;

    if (status == velor::cli::UsageError) {
        if (!written.empty())
            finding("a usage error that wrote rows", written);
        return 0;
    }
    if (status != velor::cli::AllWorkedOut && status != velor::cli::SomeRowsNotWorkedOut)
        finding("an unknown status", std::to_string(status));

    // Read back with the input's delimiter (and encoding): the header and every
    // row, each with its total or its error and never both, and a row without
    // its loss warned of.
    const Read output = readRows(written, input.delimiter, input.encoding);
    if (output.rows.size() != input.rows.size())
        finding("rows lost or made up", written);
    const std::size_t width = input.rows.front().size();
    const std::size_t loss = width + 5;
    const std::size_t total = width + 6;
    const std::size_t error = width + 7;
    const std::size_t warning = width + 8;
    bool anyNotWorkedOut = false;
    for (std::size_t index = 1; index < output.rows.size(); ++index) {
        const std::vector<std::string>& row = output.rows[index];
        if (row.size() <= warning)
            finding("a row without its computed columns", written);
        if (row[total].empty() == row[error].empty())
            finding("a row with both or neither of a total and an error", written);
        const bool uncounted = !row[total].empty() && row[loss].empty();
        if (uncounted && row[warning].find("потери не посчитаны") == std::string::npos)
            finding("a row without its loss and without a word", written);
        anyNotWorkedOut = anyNotWorkedOut || !row[error].empty() || uncounted;
    }
    if (anyNotWorkedOut != (status == velor::cli::SomeRowsNotWorkedOut))
        finding("a status that does not say whether rows failed or went uncounted", written);
    return 0;
}
