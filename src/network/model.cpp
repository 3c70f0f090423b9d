#include "network/model.h"

#include "duct/columns.h"
#include "duct/header_columns.h"
#include "network/name_pipe.h"
#include "network/split_work.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

namespace velor::network {
namespace {

constexpr std::size_t sectionColumn() {
    return duct::inputColumnAt("section");
}

SectionGrouping groupedRows(const NetworkInput& input) {
    SectionGrouping grouping;
    const std::size_t place = input.columns.place[sectionColumn()];
    for (std::size_t row = 0; row < input.rows.size(); ++row) {
        if (input.rows.blank(row))
            grouping.skip();
        else
            grouping.take(input.rows.field(row, place));
    }
    return grouping;
}

// rows with [at, at + removed) replaced by added. The added rows take the
// lines of those they replace, or the line at; the rows after them move by
// as many lines as were added less those removed.
RowStore spliced(const RowStore& rows, long headerLine, std::size_t at, std::size_t removed,
                 std::span<const std::vector<std::string>> added) {
    RowStore result;
    std::size_t bytes = rows.bytesHeld();
    for (const std::vector<std::string>& cells : added)
        for (const std::string& cell : cells)
            bytes += cell.size() + 20; // with its length and room for the row's own
    // Room besides for rows typed over in place (Model::setCell).
    result.reserve(bytes + bytes / 4 + 4096);
    long line = at < rows.size()   ? rows.line(at)
                : rows.size() == 0 ? headerLine + 1
                                   : rows.line(rows.size() - 1) + 1;
    for (std::size_t row = 0; row < at; ++row)
        result.add(rows.line(row), rows, row);
    for (const std::vector<std::string>& cells : added)
        result.add(line++, false, std::span<const std::string>(cells));
    const auto moved = static_cast<long>(added.size()) - static_cast<long>(removed);
    for (std::size_t row = at + removed; row < rows.size(); ++row)
        result.add(rows.line(row) + moved, rows, row);
    return result;
}

// An edit of a row the model does not have is the caller's fault: said, not
// let run past the rows.
void checkRow(std::size_t row, std::size_t rows) {
    if (row >= rows)
        throw std::out_of_range("network::Model: row " + std::to_string(row) + " of " +
                                std::to_string(rows));
}

} // namespace

Model::Model(std::unique_ptr<NetworkInput> input, NetworkSettings settings)
    : m_input(std::move(input)), m_settings(std::move(settings)) {}

Model::Model(std::vector<std::string> header, const std::vector<std::vector<std::string>>& rows,
             NetworkSettings settings)
    : Model(std::make_unique<NetworkInput>(), std::move(settings)) {
    m_input->header = std::move(header);
    m_input->headerLine = 1;
    m_input->rows = spliced({}, m_input->headerLine, 0, 0, rows);
}

std::optional<Model> Model::read(std::FILE* in, table::DiagnosticSink& sink,
                                 text::TextEncoding encoding, NetworkSettings settings) {
    // The rows are grouped into sections on a second thread while the rest
    // of the file is read; after it, on this one, when there is no second.
    NamePipe names;
    SectionGrouping grouping;
    std::optional<NetworkInput> input;
    const auto read = [&] { input = readNetwork(in, sink, encoding, &names); }; // closes names
    const auto group = [&names, &grouping] {
        std::vector<std::string_view> batch;
        bool expected = false;
        while (names.pop(batch)) {
            grouping.take(batch);
            if (!expected && names.expectedRows() > 0) {
                grouping.expect(names.expectedRows());
                expected = true;
            }
        }
    };
    if (!alongside(read, group)) {
        read();
        group();
    }
    if (!input)
        return std::nullopt;
    Model model(std::make_unique<NetworkInput>(std::move(*input)), std::move(settings));
    model.m_readGrouping.emplace(std::move(grouping));
    return model;
}

std::optional<Model> Model::read(std::string_view bytes, table::DiagnosticSink& sink,
                                 text::TextEncoding encoding, NetworkSettings settings) {
    std::optional<NetworkInput> input = readNetwork(bytes, sink, encoding);
    if (!input)
        return std::nullopt;
    return Model(std::make_unique<NetworkInput>(std::move(*input)), std::move(settings));
}

void Model::edited() {
    m_worked.reset();
    m_readGrouping.reset();
    m_input->readings = nullptr; // until they are read again
    if (!m_kept) {
        m_kept = std::make_unique<KeptWork>();
        m_readings = std::make_unique<RowReadings>();
    }
}

void Model::setCell(std::size_t row, std::size_t column, std::string_view text) {
    checkRow(row, rowCount());
    edited();
    const bool wasBlank = m_input->rows.blank(row);
    std::vector<std::string> cells;
    m_input->rows.fields(row, cells);
    cells.resize(std::max(m_input->rows.fieldCount(row), column + 1));
    cells[column] = text;
    if (!m_input->rows.replace(row, cells))
        m_input->rows = spliced(m_input->rows, m_input->headerLine, row, 1, {&cells, 1});
    m_readings->edited(row);
    // A blank row is in no section: filled, or emptied, it changes the grouping.
    if (column == m_input->columns.place[sectionColumn()] || wasBlank || m_input->rows.blank(row))
        m_grouping.reset();
}

void Model::insertRow(std::size_t before, const std::vector<std::string>& cells) {
    checkRow(before, rowCount() + 1);
    edited();
    m_input->rows = spliced(m_input->rows, m_input->headerLine, before, 0, {&cells, 1});
    m_readings->inserted(before);
    m_grouping.reset();
}

void Model::removeRow(std::size_t row) {
    checkRow(row, rowCount());
    edited();
    m_input->rows = spliced(m_input->rows, m_input->headerLine, row, 1, {});
    m_readings->removed(row);
    m_grouping.reset();
}

void Model::setSettings(NetworkSettings settings) {
    m_worked.reset();
    if (m_kept) // worked out with the settings before
        m_kept = std::make_unique<KeptWork>();
    m_settings = std::move(settings);
}

const WorkedNetwork* Model::compute(table::DiagnosticSink& sink, RowListener* rows) {
    m_worked.reset();
    std::optional<SectionGrouping> readGrouping = std::move(m_readGrouping);
    m_readGrouping.reset();
    const std::optional<duct::ColumnPlaces> columns =
        duct::placeColumns(m_input->header, m_input->headerLine, sink);
    if (!columns)
        return nullptr;
    if (!columns->has(sectionColumn())) {
        sink.report({0, table::Diagnostic::Kind::Unusable,
                     duct::noColumnMessage(sectionColumn(), m_input->header)});
        return nullptr;
    }
    if (m_grouping && columns->place != m_input->columns.place)
        m_grouping.reset();
    m_input->columns = *columns;
    if (m_readings) {
        m_readings->update(*m_input);
        m_input->readings = m_readings.get();
    }
    SectionGrouping grouping = readGrouping ? std::move(*readGrouping)
                               : m_grouping ? *m_grouping
                                            : groupedRows(*m_input);
    if (m_kept && !m_grouping) {
        m_grouping = grouping;
        m_grouping->namesTaken();
    }
    if (std::optional<WorkedNetwork> worked =
            workOut(*m_input, grouping, sink, m_settings, rows, m_kept.get()))
        m_worked = std::make_unique<WorkedNetwork>(std::move(*worked));
    return m_worked.get();
}

} // namespace velor::network
