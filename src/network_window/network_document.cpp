/*
 * Holds the open network file and what its last computation made of it, and runs every change
 * through them. Edits and settings choices change the file's model and drop the pointer to the
 * worked network. compute() rebuilds the row results and the diagnostics, maps each diagnostic to
 * the row on its line, and emits computed(). Opening or reading a file replaces the whole file
 * between aboutToReplace() and replaced(), so the views can let go of the old rows first.
 */
#include "network_window/network_document.h"

#include "duct/column_places.h"
#include "files/network_workbook_export.h"
#include "lookup/number_text.h"

#include <algorithm>

namespace velor::network_window {
namespace {

// The columns an engineer fills for a system typed from scratch, headed as
// the classic table heads them; velor-calc reads the file saved with them.
std::vector<std::string> newSystemHeader() {
    return {"№ участка",  "Предыдущий", "Элемент", "Расход, м³/ч", "Размер, мм", "Длина, м",
            "Угол, град", "n",          "ζ",       "dp, Па",       "Примечание"};
}

} // namespace

NetworkDocument::NetworkDocument(QObject* parent) : QObject(parent) {
    m_file.emplace(network::Model(newSystemHeader(), std::vector<std::vector<std::string>>{
                                                         {"1", "", "воздуховод", "", "auto", ""}}));
}

void NetworkDocument::replaceWith(files::NetworkFile file) {
    emit aboutToReplace();
    // The worked network and the row results came from the file that is about to go, so they are
    // dropped before it is replaced.
    m_worked = nullptr;
    m_rows.clear();
    m_file.emplace(std::move(file));
    emit replaced();
}

std::string NetworkDocument::open(const std::string& path) {
    files::OpenedNetwork opened = files::NetworkFile::open(path, settings());
    // The file is replaced only on success, so a failure leaves the open network and its path
    // untouched.
    if (!opened.file)
        return opened.failure;
    replaceWith(std::move(*opened.file));
    m_path = path;
    return {};
}

std::string NetworkDocument::readBytes(std::string bytes, const std::string& name) {
    files::OpenedNetwork opened = files::NetworkFile::read(std::move(bytes), name, settings());
    if (!opened.file)
        return opened.failure;
    replaceWith(std::move(*opened.file));
    // Bytes have no file, so path() is empty afterwards, and saving then has to be given a path.
    m_path.clear();
    return {};
}

std::string NetworkDocument::save(const std::string& path) {
    std::string failure = m_file->save(path);
    // The path changes only on success, so a failed save to a new name keeps the old file as the
    // document's file.
    if (failure.empty())
        m_path = path;
    return failure;
}

std::string NetworkDocument::exportWorkbook(const std::string& path) {
    // The workbook is given the source path, the chosen temperature as display text (empty when
    // none is chosen), and the sizes file.
    const files::WorkbookSource source{
        m_path, m_choice.temperature ? displayText(*m_choice.temperature) : std::string(),
        m_choice.sizesFile};
    // The pointer is dropped before the writer runs, so nothing reads a stale worked network in
    // between. compute() runs afterwards whether or not the writing failed.
    m_worked = nullptr;
    std::string failure = files::writeNetworkWorkbook(m_file->model(), path, source);
    compute(); // the workbook's computation took the place of the one shown
    return failure;
}

void NetworkDocument::setCell(std::size_t row, std::size_t column, std::string_view text) {
    // Any edit makes the last worked network stale, so worked() is null until compute() runs
    // again.
    m_worked = nullptr;
    m_file->model().setCell(row, column, text);
}

void NetworkDocument::insertRow(std::size_t before, const std::vector<std::string>& cells) {
    m_worked = nullptr;
    m_file->model().insertRow(before, cells);
}

void NetworkDocument::removeRow(std::size_t row) {
    m_worked = nullptr;
    m_file->model().removeRow(row);
}

std::vector<std::string> NetworkDocument::rowCells(std::size_t row) const {
    std::vector<std::string> cells;
    for (std::size_t column = 0; column < header().size(); ++column)
        cells.emplace_back(cell(row, column));
    return cells;
}

void NetworkDocument::choose(SettingsChoice choice) {
    m_worked = nullptr;
    m_choice = std::move(choice);
    m_file->model().setSettings(m_choice.settings);
}

void NetworkDocument::compute() {
    // The previous run's diagnostics and their row places are cleared, so each run reports only
    // its own.
    m_told.kept.clear();
    m_toldRows.clear();
    m_worked = m_file->model().compute(m_told, &m_rows);
    // When the rows form no network, the row results are cleared too, so no row keeps the figures
    // of an earlier network. The diagnostics still say why.
    if (!m_worked)
        m_rows.clear();
    placeTold();
    emit computed();
}

void NetworkDocument::placeTold() {
    // The rows stand in the order of their lines.
    const network::RowStore& rows = model().input().rows;
    for (std::size_t at = 0; at < m_told.kept.size(); ++at) {
        const long line = m_told.kept[at].line;
        std::size_t low = 0, high = rows.size();
        while (low < high) {
            const std::size_t middle = low + (high - low) / 2;
            if (rows.line(middle) < line)
                low = middle + 1;
            else
                high = middle;
        }
        // A diagnostic with no positive line, or on a line that no row holds, is placed on no row;
        // it still stands in told().
        if (line > 0 && low < rows.size() && rows.line(low) == line)
            m_toldRows.emplace(low, at);
    }
}

std::vector<const table::Diagnostic*> NetworkDocument::toldOf(std::size_t row) const {
    std::vector<std::size_t> places;
    // The multimap keeps no order among equal keys, so the places are sorted to give the
    // diagnostics in the order they were reported.
    const auto [first, last] = m_toldRows.equal_range(row);
    for (auto told = first; told != last; ++told)
        places.push_back(told->second);
    std::sort(places.begin(), places.end());
    std::vector<const table::Diagnostic*> told;
    for (const std::size_t at : places)
        told.push_back(&m_told.kept[at]);
    return told;
}

std::optional<std::size_t> NetworkDocument::columnOf(std::size_t input) const {
    const duct::ColumnPlaces& columns = model().input().columns;
    // A missing header, or a header without this input column, gives nothing.
    if (columns.header.empty() || !columns.has(input))
        return std::nullopt;
    return columns.place[input];
}

} // namespace velor::network_window
