/*
 * Shows the worked network's sections as a flat table. Its columns come from
 * network::printedSectionColumns, and its rows follow reading order: the main direction, then each
 * branch group, then the sections left unreached. m_order maps a table row to a section number.
 * After each computation the order is rebuilt: the model resets only if the order changed, and
 * otherwise it signals that every cell changed. data derives text, bold, colours, tooltip and
 * alignment from the section and the column. sectionRemarks builds the tooltip text and is also
 * declared for use outside the class.
 */
#include "network_window/sections_table_model.h"

#include "duct/row_figures_text.h"
#include "duct/written_row.h"
#include "network/printed_columns.h"
#include "network/reading_order.h"
#include "network_window/network_document.h"
#include "network_window/qt_text.h"
#include "network_window/remark_colours.h"

#include <QFont>

namespace velor::network_window {
namespace {

// Flattens the reading order into one list; a null network gives an empty list, so the table has
// no rows.
std::vector<std::size_t> readingOrder(const network::WorkedNetwork* network) {
    std::vector<std::size_t> order;
    if (!network)
        return order;
    const network::ReadingOrder reading = network::readingOrderOf(*network);
    order = reading.main;
    for (const network::BranchesFrom& branches : reading.branches)
        order.insert(order.end(), branches.sections.begin(), branches.sections.end());
    order.insert(order.end(), reading.unreached.begin(), reading.unreached.end());
    return order;
}

} // namespace

QString sectionRemarks(const NetworkDocument& document, std::size_t index) {
    const network::Section& section = document.worked()->sections[index];
    // A failed section's own error takes the place of its path error, so at most one of the two is
    // shown.
    const std::string& error = section.failed() ? section.error() : section.pathError();
    const std::string warnings = duct::joined(network::warningsOf(section));
    QString remarks = qText(error);
    // Warnings go after a newline only when there is an error; an error with warnings gives two
    // lines, and warnings alone give one with no leading newline.
    if (!warnings.empty())
        remarks +=
            (remarks.isEmpty() ? "" : "\n") + QStringLiteral("предупреждение: ") + qText(warnings);
    return remarks;
}

SectionsTableModel::SectionsTableModel(NetworkDocument& document, QObject* parent)
    : QAbstractTableModel(parent), m_document(document),
      m_columns(network::printedSectionColumns()) {
    connect(&document, &NetworkDocument::computed, this, &SectionsTableModel::followComputation);
}

int SectionsTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: no index has child rows.
    return parent.isValid() ? 0 : static_cast<int>(m_order.size());
}

int SectionsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QString SectionsTableModel::cellText(const QModelIndex& index) const {
    const network::WorkedNetwork& network = *m_document.worked();
    const network::SectionColumn& column = *m_columns[static_cast<std::size_t>(index.column())];
    // room is handed to column.of and lives until the end of this function, past the conversion of
    // cell.text.
    std::string room;
    const network::SectionCell cell =
        column.of(network, network.sections[sectionAt(index.row())], room);
    if (!cell.figure)
        return qText(cell.text);
    // A residual column's decimal places depend on the residual and the tolerance; every other
    // column uses its own fixed places.
    const int places = column.residual
                           ? network::residualShownPlaces(
                                 *cell.figure, m_document.settings().tolerance, column.places)
                           : column.places;
    return QString::fromStdString(duct::figureInMessage(*cell.figure, places));
}

QVariant SectionsTableModel::data(const QModelIndex& index, int role) const {
    // Before the first computation, or with no worked network, cells show nothing.
    if (!index.isValid() || !m_document.worked())
        return {};
    const std::size_t sectionIndex = sectionAt(index.row());
    const network::Section& section = m_document.worked()->sections[sectionIndex];
    const network::SectionColumn& column = *m_columns[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index);
    case Qt::FontRole:
        if (section.main) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::ForegroundRole:
        // A residual over the tolerance takes its colour ahead of the remark colour, and only in
        // residual columns.
        if (column.residual && section.residual &&
            network::overTolerance(*section.residual, m_document.settings().tolerance))
            return overToleranceColour();
        // A path error or a warning colours the text the same way a failure does; the background
        // below tells them apart.
        if (section.failed() || !section.pathError().empty() ||
            !network::warningsOf(section).empty())
            return remarkTextColour();
        return {};
    case Qt::BackgroundRole:
        // A path error counts as a failure for the background, and warnings are checked only after
        // both.
        if (section.failed() || !section.pathError().empty())
            return failedColour();
        if (!network::warningsOf(section).empty())
            return warnedColour();
        return {};
    case Qt::ToolTipRole:
        // The tooltip is an empty string for a section with no remarks.
        return sectionRemarks(m_document, sectionIndex);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue((column.centered ? Qt::AlignHCenter : Qt::AlignRight) |
                                   Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant SectionsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return {};
    return qText(m_columns[static_cast<std::size_t>(section)]->heading);
}

void SectionsTableModel::followComputation() {
    std::vector<std::size_t> order = readingOrder(m_document.worked());
    // The same order means the same rows, so one dataChanged over the whole table updates the
    // figures in place and keeps selection and scroll; the empty check keeps rowCount() - 1 from
    // being -1.
    if (order == m_order) {
        if (!m_order.empty())
            emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    // A changed order resets the model, because rows would otherwise point at different sections.
    beginResetModel();
    m_order = std::move(order);
    endResetModel();
}

} // namespace velor::network_window
