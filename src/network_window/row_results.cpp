/*
 * Collects each row's figures, notes and failure counts as the network computation reports them,
 * and later answers the table's and the diagram's questions about them. start sizes the row slots
 * and opens a new computation. row then writes one slot per worked row, possibly from two threads
 * at once, with each thread counting into its own Part. A computation counter marks which slots
 * the current computation wrote, so stale figures read as none without wiping the vector.
 */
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
    // Bumping the counter retires every row's figures at once; the notes and counts are wiped
    // outright.
    ++m_computation;
    for (Part& part : m_parts)
        part = {};
}

const RowResults::Figures* RowResults::toldNow(std::size_t row) const {
    // A row that is out of range, or was last written by an earlier computation, reads as not
    // reported.
    return row < m_rows.size() && m_rows[row].computation == m_computation ? &m_rows[row] : nullptr;
}

void RowResults::row(const network::WorkedRow& worked) {
    // Each worked row writes only its own slot, indexed by its position in the input, so the two
    // threads never write the same slot.
    Figures& figures = m_rows[worked.index];
    figures.computation = m_computation;
    figures.worked = worked.figures != nullptr;
    figures.coefficient.clear();
    figures.measured = {};
    figures.takenSize = worked.takenSize;
    if (worked.figures) {
        figures.coefficient = worked.figures->fitting.coefficient;
        // The measured figures are read through the member pointers in duct::measuredFigures, in
        // column order; the last slot then takes the row's total.
        for (std::size_t at = 0; at < std::size(duct::measuredFigures); ++at)
            figures.measured[at] = worked.figures->*duct::measuredFigures[at].value;
        figures.measured.back() = worked.total;
    }
    // A row of a failed section warns of it, as velor-calc's rows do.
    std::string warnings = duct::joined(*worked.warnings);
    if (!worked.sectionFailed.empty())
        duct::addJoined(warnings, worked.sectionFailed);
    Part& part = m_parts[worked.part];
    // A row with an error counts as failed only, even if it also warns; notes are stored only for
    // rows that have an error or warnings.
    if (!worked.error.empty())
        ++part.failed;
    else if (!warnings.empty())
        ++part.warned;
    if (!worked.error.empty() || !warnings.empty())
        part.notes[worked.index] = {std::string(worked.error), std::move(warnings)};
}

std::string RowResults::figureText(std::size_t row, RowFigure figure) const {
    const Figures* told = toldNow(row);
    if (!told || !told->worked)
        return {};
    const Figures& figures = *told;
    if (figure == RowFigure::Coefficient)
        return figures.coefficient;
    // Coefficient is 0, so Velocity reads slot 0 and Total reads slot 5, the last.
    const auto at = static_cast<std::size_t>(figure) - 1;
    const std::optional<double>& value = figures.measured[at];
    if (!value)
        return {};
    // The total, which lies past the measured figures, takes the totals' decimal places.
    const int places = at < std::size(duct::measuredFigures) ? duct::measuredFigures[at].places
                                                             : duct::totalPlaces;
    // A figure too large to round is shown as a message shows it.
    return duct::figureInMessage(*value, places);
}

std::optional<double> RowResults::shownTotal(std::size_t row) const {
    const Figures* told = toldNow(row);
    if (!told || !told->worked || !told->measured.back())
        return std::nullopt;
    try {
        // Rounded as the cell shows it, so the diagram draws exactly the table's figure.
        return duct::shownFigure(*told->measured.back(), duct::totalPlaces);
    } catch (const Failure&) {
        return std::nullopt; // too large to show, and so to draw
    }
}

const RowResults::Notes* RowResults::notesOf(std::size_t row) const {
    // A row's notes may sit in either part, depending on which thread reported it.
    for (const Part& part : m_parts)
        if (const auto notes = part.notes.find(row); notes != part.notes.end())
            return &notes->second;
    return nullptr;
}

std::string_view RowResults::error(std::size_t row) const {
    const Notes* notes = notesOf(row);
    return notes ? std::string_view(notes->error) : std::string_view();
}

std::string_view RowResults::warnings(std::size_t row) const {
    const Notes* notes = notesOf(row);
    return notes ? std::string_view(notes->warnings) : std::string_view();
}

std::string_view RowResults::takenSize(std::size_t row) const {
    const Figures* told = toldNow(row);
    return told ? std::string_view(told->takenSize) : std::string_view();
}

} // namespace velor::network_window
