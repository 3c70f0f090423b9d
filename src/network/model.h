#pragma once

#include "network/network_input.h"
#include "network/network_run.h"
#include "network/network_settings.h"
#include "network/row_readings.h"
#include "network/section_grouping.h"
#include "table/diagnostics.h"
#include "text/text_encoding.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A network as its rows: a header and rows of cells, as a table editor holds
// them, read from a file or given in memory. Change a cell, add or remove a
// row, and compute again: the figures are those a fresh run over the changed
// rows gives. Nothing here touches files, threads of its own or process-wide
// state; a file is read by the caller's stream.
//
//   network::Model model({"section", "parent", "element", "flow", "size", "length"}, rows);
//   const network::WorkedNetwork* worked = model.compute(sink);
//   model.setCell(3, 3, "1200");
//   worked = model.compute(sink); // the earlier one is gone with the edit

namespace velor::network {

class Model {
public:
    // Rows in memory: the header on line 1, each row on the next line.
    Model(std::vector<std::string> header, const std::vector<std::vector<std::string>>& rows,
          NetworkSettings settings = {});

    // A file's rows; nothing when it cannot be read (said to the sink).
    static std::optional<Model> read(std::FILE* in, table::DiagnosticSink& sink,
                                     text::TextEncoding encoding, NetworkSettings settings = {});
    // The same of a file's bytes held in memory.
    static std::optional<Model> read(std::string_view bytes, table::DiagnosticSink& sink,
                                     text::TextEncoding encoding, NetworkSettings settings = {});

    const NetworkInput& input() const { return *m_input; }
    const std::vector<std::string>& header() const { return m_input->header; }
    std::size_t rowCount() const { return m_input->rows.size(); }
    // Empty beyond the row's cells.
    std::string_view cell(std::size_t row, std::size_t column) const {
        return m_input->rows.field(row, column);
    }
    const NetworkSettings& settings() const { return m_settings; }

    // Each edit drops what was computed before it; a row the model does not
    // have throws std::out_of_range.
    void setCell(std::size_t row, std::size_t column, std::string_view text);
    // A row at before (rowCount() for the end); the rows after it move a line down.
    void insertRow(std::size_t before, const std::vector<std::string>& cells = {});
    void removeRow(std::size_t row);
    void setSettings(NetworkSettings settings);

    // The header's columns placed and the rows worked out, what they say told
    // to sink (and each row's figures to rows, when given); nothing when they
    // cannot be worked out: no usable header, no tree. Valid until the next
    // edit or computation.
    const WorkedNetwork* compute(table::DiagnosticSink& sink, RowListener* rows = nullptr);

private:
    Model(std::unique_ptr<NetworkInput> input, NetworkSettings settings);
    void edited();

    // On the heap: the figures computed hold views of its rows.
    std::unique_ptr<NetworkInput> m_input;
    NetworkSettings m_settings;
    // Made as a file was read, on a second thread; used by the first
    // computation when no edit came between.
    std::optional<SectionGrouping> m_readGrouping;
    // What each section's rows gave and each diaphragm's opening, kept once
    // the model is edited: a file worked out once (the command line) keeps
    // nothing.
    std::unique_ptr<KeptWork> m_kept;
    // What each row says, and the rows grouped into sections as the last
    // computation grouped them, kept alike: an edit drops its row's reading,
    // and the grouping where it changes a section's name or the rows' count.
    std::unique_ptr<RowReadings> m_readings;
    std::optional<SectionGrouping> m_grouping;
    // On the heap: what compute() gave stays where it is when the model moves.
    std::unique_ptr<WorkedNetwork> m_worked;
};

} // namespace velor::network
