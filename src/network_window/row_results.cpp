#include "network_window/row_results.h"

#include "duct/row_figures_text.h"
#include "duct/written_row.h"
#include "lookup/failures.h"

namespace velor::network_window {

void RowResults::start(const network::NetworkInput& input) {
    clear();
    m_rows.resize(input.rows.size());
}

void RowResults::clear() {
    m_rows.clear();
    m_notes.clear();
    m_takenSizes.clear();
    m_failed = 0;
    m_warned = 0;
}

void RowResults::row(const network::WorkedRow& worked) {
    Figures& figures = m_rows[worked.index];
    figures = {};
    if (worked.figures) {
        figures.worked = true;
        figures.coefficient = worked.figures->fitting.coefficient;
        for (std::size_t at = 0; at < std::size(duct::measuredFigures); ++at)
            figures.measured[at] = worked.figures->*duct::measuredFigures[at].value;
        figures.measured.back() = worked.total;
    }
    // A row of a failed section warns of it, as velor-calc's rows do.
    std::string warnings = duct::joined(*worked.warnings);
    if (!worked.sectionFailed.empty())
        duct::addJoined(warnings, worked.sectionFailed);
    if (!worked.error.empty())
        ++m_failed;
    else if (!warnings.empty())
        ++m_warned;
    if (!worked.error.empty() || !warnings.empty())
        m_notes[worked.index] = {std::string(worked.error), std::move(warnings)};
    if (!worked.takenSize.empty())
        m_takenSizes[worked.index] = worked.takenSize;
}

std::string RowResults::figureText(std::size_t row, RowFigure figure) const {
    if (row >= m_rows.size() || !m_rows[row].worked)
        return {};
    const Figures& figures = m_rows[row];
    if (figure == RowFigure::Coefficient)
        return figures.coefficient;
    const auto at = static_cast<std::size_t>(figure) - 1;
    const std::optional<double>& value = figures.measured[at];
    if (!value)
        return {};
    const int places = at < std::size(duct::measuredFigures) ? duct::measuredFigures[at].places
                                                             : duct::totalPlaces;
    // A figure too large to round is shown as a message shows it.
    return duct::figureInMessage(*value, places);
}

std::optional<double> RowResults::shownTotal(std::size_t row) const {
    if (row >= m_rows.size() || !m_rows[row].worked || !m_rows[row].measured.back())
        return std::nullopt;
    try {
        return duct::shownFigure(*m_rows[row].measured.back(), duct::totalPlaces);
    } catch (const Failure&) {
        return std::nullopt; // too large to show, and so to draw
    }
}

std::string_view RowResults::error(std::size_t row) const {
    const auto notes = m_notes.find(row);
    return notes == m_notes.end() ? std::string_view() : std::string_view(notes->second.error);
}

std::string_view RowResults::warnings(std::size_t row) const {
    const auto notes = m_notes.find(row);
    return notes == m_notes.end() ? std::string_view() : std::string_view(notes->second.warnings);
}

std::string_view RowResults::takenSize(std::size_t row) const {
    const auto taken = m_takenSizes.find(row);
    return taken == m_takenSizes.end() ? std::string_view() : std::string_view(taken->second);
}

} // namespace velor::network_window
