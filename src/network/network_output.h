#pragma once

#include "network/network_input.h"
#include "network/network_model.h"

#include "route/csv_format.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// A network's results as CSV, in the input's delimiter, decimal separator,
// line ends and encoding: the table of sections under the classic headings of
// the aerodynamic calculation, and every row with the route's computed columns.
// Throws route::OutputFailure at the first write that fails.

namespace velor::network {

inline constexpr std::string_view sectionColumns[] = {
    "section",  "parent",           "flow",        "size",        "length",
    "velocity", "dynamic_pressure", "lambda",      "friction",    "friction_loss",
    "zeta_sum", "local_loss",       "loss",        "path_loss",   "main",
    "residual", "diaphragm_zeta",   "diaphragm_n", "diaphragm_d", "warning",
    "error"};

// Places each figure of the section table is rounded to, besides those of
// the route's figures.
inline constexpr int flowPlaces = 2;
inline constexpr int zetaPlaces = 3;
inline constexpr int residualPlaces = 1;
inline constexpr int sharePlaces = 4;
inline constexpr int diameterPlaces = 1;

// Σζ = Z/Pд of a section; nothing without both.
std::optional<double> zetaSum(const Section& section);

// A section's own warnings, then its rows'.
std::vector<std::string> warningsOf(const Section& section);

// A section's warning column holds its own warnings and its rows'.
void writeSections(const std::vector<Section>& sections, const NetworkInput& input,
                   std::FILE* out);

// Every row with the route's computed columns, kept as the sections are
// worked out and written in the file's order; total: the loss of the row's
// section down to this row. The input start() is given is read until the
// last row; write() is given the same input, wherever it now is.
class WrittenRows : public RowListener {
public:
    void start(const NetworkInput& input) override;
    void row(const WorkedRow& row) override;
    void write(const NetworkInput& input, std::FILE* out) const;

private:
    struct Place {
        std::size_t start;
        std::size_t length;
    };
    static constexpr Place unwritten{0, static_cast<std::size_t>(-1)};

    const NetworkInput* m_input = nullptr;
    route::CsvFormat m_format{';'};
    std::string m_text; // the rows one after another, without their line ends
    std::vector<Place> m_places;
    std::vector<std::string> m_fields;
    std::vector<std::string> m_warnings;
};

} // namespace velor::network
