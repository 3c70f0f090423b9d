/*
 * Keeps, as a RowListener, each worked row's numbers, error, warnings and taken size by the row's
 * index. start must come before any row: it clears what an earlier run kept.
 */
#include "report/kept_row_numbers.h"

#include "duct/written_row.h"
#include "report/sheet_limits.h"

namespace velor::report {

void KeptRowNumbers::start(const network::NetworkInput& input) {
    m_numbers.clear();
    m_notes.clear();
    m_takenSizes.clear();
    // When the rows do not fit a sheet, m_numbers stays empty. Then row drops every row and size()
    // is 0.
    if (fitsSheet(input.rows.size()))
        m_numbers.resize(input.rows.size());
}

void KeptRowNumbers::row(const network::WorkedRow& worked) {
    if (worked.index >= m_numbers.size())
        return; // more rows than a sheet holds
    m_numbers[worked.index] =
        rowNumbersOf(worked.figures, worked.figures ? worked.total : std::nullopt);
    // The section's failure is added after the row's own warnings.
    std::string warnings = duct::joined(*worked.warnings);
    if (!worked.sectionFailed.empty())
        duct::addJoined(warnings, worked.sectionFailed);
    if (!worked.takenSize.empty())
        m_takenSizes[worked.index] = worked.takenSize;
    // Notes are kept only for a row with an error or warnings. For any other row, notes() returns
    // one shared empty Notes.
    if (!worked.error.empty() || !warnings.empty())
        m_notes[worked.index] = {std::string(worked.error), std::move(warnings)};
}

std::string_view KeptRowNumbers::takenSize(std::size_t row) const {
    const auto taken = m_takenSizes.find(row);
    return taken == m_takenSizes.end() ? std::string_view() : std::string_view(taken->second);
}

const KeptRowNumbers::Notes& KeptRowNumbers::notes(std::size_t row) const {
    static const Notes none;
    const auto kept = m_notes.find(row);
    return kept == m_notes.end() ? none : kept->second;
}

} // namespace velor::report
