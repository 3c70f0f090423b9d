#pragma once

#include "network/network_input.h"
#include "network/network_model.h"
#include "network/network_run.h"
#include "network/section_columns.h"

#include "table/csv_format.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// A network's results as CSV, in the input's delimiter, decimal separator,
// line ends and encoding: the table of sections under the classic headings of
// the aerodynamic calculation, and every row with the route's computed columns.
// Throws table::OutputFailure at the first write that fails.

namespace velor::network {

// A section's warning column holds its own warnings and its rows'.
void writeSections(const WorkedNetwork& network, std::FILE* out);

// Every row with the route's computed columns, kept as the sections are
// worked out and written in the file's order; total: the loss of the row's
// section down to this row. The input start() is given is read until the
// last row; write() is given the same input, wherever it now is.
class WrittenRows : public RowListener {
public:
    // Whether rows may be told from two threads at once, each its own part
    // (WorkedRow::part), so that the sections are worked out on two.
    enum class Telling { OneThread, TwoThreads };
    explicit WrittenRows(Telling telling = Telling::OneThread) : m_telling(telling) {}

    bool toldFromTwoThreads() const override { return m_telling == Telling::TwoThreads; }
    void start(const NetworkInput& input) override;
    void row(const WorkedRow& row) override;
    void write(const NetworkInput& input, std::FILE* out) const;

private:
    static constexpr std::uint32_t unwritten = static_cast<std::uint32_t>(-1);
    // A row's text: in a block of its part's.
    struct Place {
        std::uint32_t start = 0;
        std::uint32_t length = unwritten;
        std::uint32_t block = 0;
        std::uint32_t part = 0;
    };
    // What one thread tells: its rows' texts, without their line ends, one
    // after another in blocks that never move, and the row being written.
    struct Part {
        std::vector<std::string> blocks;
        std::string row;
        std::vector<std::string> fields;
        std::vector<std::string> warnings;

        Place keep(std::uint32_t part);
    };

    Telling m_telling;
    const NetworkInput* m_input = nullptr;
    table::CsvFormat m_format{';'};
    std::vector<Place> m_places;
    Part m_parts[2];
};

} // namespace velor::network
