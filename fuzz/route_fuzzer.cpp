// Any bytes as a route file: every row comes back, in order, with its figures
// or its error; the run ends with one of its three statuses; never a crash.

#include "fuzz_checks.h"

#include "route/route_columns.h"
#include "route/route_reader.h"
#include "route/route_run.h"
#include "support/route_run_over.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using velor::fuzz::finding;
using velor::route::RouteReader;

// The rows a reader finds, each as its fields.
class Collected : public RouteReader::Rows {
public:
    std::string& nextField() override {
        m_row.emplace_back();
        return m_row.back();
    }
    void endRow(long, bool) override {
        rows.push_back(std::move(m_row));
        m_row.clear();
    }
    std::vector<std::vector<std::string>> rows;

private:
    std::vector<std::string> m_row;
};

struct Read {
    std::vector<std::vector<std::string>> rows;
    char delimiter = ',';
};

Read readRows(const std::string& bytes, std::optional<char> delimiter = std::nullopt) {
    Collected collected;
    std::optional<RouteReader> reader;
    if (delimiter)
        reader.emplace(collected, *delimiter);
    else
        reader.emplace(collected);
    reader->feed(bytes);
    reader->finish();
    return {std::move(collected.rows), reader->delimiter()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string file(reinterpret_cast<const char*>(data), size);
    const Read input = readRows(file);

    const RouteRunOver ran = runRouteOver(file);
    const velor::route::RouteStatus status = ran.status;
    const std::string& written = ran.out;

    if (status == velor::route::UsageError) {
        if (!written.empty())
            finding("a usage error that wrote rows", written);
        return 0;
    }
    if (status != velor::route::AllRowsWorkedOut && status != velor::route::SomeRowsFailed)
        finding("an unknown status", std::to_string(status));

    // Read back with the input's delimiter: the header and every row, each with
    // its total or its error and never both.
    const Read output = readRows(written, input.delimiter);
    if (output.rows.size() != input.rows.size())
        finding("rows lost or made up", written);
    const std::size_t width = input.rows.front().size();
    const std::size_t total = width + 6;
    const std::size_t error = width + 7;
    bool anyFailed = false;
    for (std::size_t index = 1; index < output.rows.size(); ++index) {
        const std::vector<std::string>& row = output.rows[index];
        if (row.size() <= error)
            finding("a row without its computed columns", written);
        if (row[total].empty() == row[error].empty())
            finding("a row with both or neither of a total and an error", written);
        anyFailed = anyFailed || !row[error].empty();
    }
    if (anyFailed != (status == velor::route::SomeRowsFailed))
        finding("a status that does not say whether rows failed", written);
    return 0;
}
