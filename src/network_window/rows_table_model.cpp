/*
 * Presents the document's rows to Qt views as a table: the file's own columns, which are editable,
 * followed by the computed figure columns read from RowResults. Edits from views arrive through
 * setData and are pushed onto the undo stack as CellsCommand objects. writeCells, insertRowsAt and
 * removeRowsAt change the document and then recompute it; cellsNow and rowsNow read the current
 * texts back. The document's computed signal refreshes every cell, and its replace signals bracket
 * a full model reset. Row colours and tool tips come from each row's errors and warnings and from
 * the diagnostics reported for it.
 */
#include "network_window/rows_table_model.h"

#include "duct/columns.h"
#include "network/section_ducts.h"
#include "network_window/edit_commands.h"
#include "network_window/network_document.h"
#include "network_window/qt_text.h"
#include "network_window/remark_colours.h"

#include <QUndoStack>

#include <array>

namespace velor::network_window {
namespace {

// Headings of the computed columns in RowFigure order, so each column after the inputs maps
// straight onto the enum.
constexpr std::array<const char*, rowFigureCount> figureHeadings{"К.М.С.",  "v, м/с", "Pд, Па", "λ",
                                                                 "R, Па/м", "Z, Па",  "ΣΔP, Па"};

} // namespace

RowsTableModel::RowsTableModel(NetworkDocument& document, QUndoStack& undo, QObject* parent)
    : QAbstractTableModel(parent), m_document(document), m_undo(undo) {
    connect(&document, &NetworkDocument::computed, this, &RowsTableModel::followComputation);
    // Loading a whole new document resets the model around the replacement, so views drop every
    // index before the rows change.
    connect(&document, &NetworkDocument::aboutToReplace, this, &RowsTableModel::beginResetModel);
    connect(&document, &NetworkDocument::replaced, this, &RowsTableModel::endResetModel);
}

int RowsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_document.rowCount());
}

int RowsTableModel::columnCount(const QModelIndex& parent) const {
    // Child indexes have no rows or columns; the table is flat.
    return parent.isValid() ? 0 : inputColumnCount() + static_cast<int>(rowFigureCount);
}

int RowsTableModel::inputColumnCount() const {
    return static_cast<int>(m_document.header().size());
}

int RowsTableModel::elementColumn() const {
    const std::optional<std::size_t> column = m_document.columnOf(duct::inputColumnAt("element"));
    // -1 when the file has no element column.
    return column ? static_cast<int>(*column) : -1;
}

QString RowsTableModel::messageOf(int row) const {
    const auto at = static_cast<std::size_t>(row);
    // What velor-calc says of the row's line on standard error...
    QStringList told;
    // Each diagnostic goes on its own line, with warnings marked as such and errors given no
    // prefix.
    for (const table::Diagnostic* diagnostic : m_document.toldOf(at))
        told << (diagnostic->kind == table::Diagnostic::Kind::Warning
                     ? QStringLiteral("предупреждение: ")
                     : QString()) +
                    qText(diagnostic->text);
    if (!told.isEmpty())
        return told.join('\n');
    // ...else what its --rows says of it: a section's failure it follows from.
    const std::string_view error = m_document.rows().error(at);
    if (!error.empty())
        return qText(error);
    const std::string_view warnings = m_document.rows().warnings(at);
    return warnings.empty() ? QString() : QStringLiteral("предупреждение: ") + qText(warnings);
}

// Failed outranks Warned: an error from the computation, or any diagnostic that is not a warning,
// fails the row, while warnings from either source only warn it.
RowsTableModel::Remark RowsTableModel::remarkOf(std::size_t row) const {
    if (!m_document.rows().error(row).empty())
        return Remark::Failed;
    Remark remark = m_document.rows().warnings(row).empty() ? Remark::None : Remark::Warned;
    for (const table::Diagnostic* diagnostic : m_document.toldOf(row)) {
        if (diagnostic->kind != table::Diagnostic::Kind::Warning)
            return Remark::Failed;
        remark = Remark::Warned;
    }
    return remark;
}

QVariant RowsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    const int inputs = inputColumnCount();
    const bool computed = index.column() >= inputs;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        // The column index minus the input count gives the RowFigure; for example, the first
        // computed column is Coefficient.
        if (computed)
            return qText(
                m_document.rows().figureText(row, static_cast<RowFigure>(index.column() - inputs)));
        const std::string_view text =
            m_document.cell(row, static_cast<std::size_t>(index.column()));
        const std::string_view taken = m_document.rows().takenSize(row);
        // A size left to the program shows the one it chose.
        if (role == Qt::DisplayRole && !taken.empty() && network::isAutoSize(text) &&
            index.column() ==
                static_cast<int>(
                    m_document.columnOf(duct::inputColumnAt("size")).value_or(std::size_t(-1))))
            return qText(text) + QStringLiteral(" → ") + qText(taken);
        return qText(text);
    }
    case Qt::BackgroundRole:
        // The whole row shares one background chosen by its remark; rows without a remark keep the
        // view's own background.
        switch (remarkOf(row)) {
        case Remark::Failed:
            return failedColour();
        case Remark::Warned:
            return warnedColour();
        case Remark::None:
            return {};
        }
        return {};
    case Qt::ForegroundRole:
        // Black text is used only on filled rows, so it stays readable on the light fills.
        return remarkOf(row) == Remark::None ? QVariant() : QVariant(remarkTextColour());
    case Qt::ToolTipRole:
        // Every cell of a row shows the same tool tip.
        return messageOf(index.row());
    case Qt::TextAlignmentRole:
        if (computed)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default:
        return {};
    }
}

QVariant RowsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    const int inputs = inputColumnCount();
    if (section < inputs)
        return qText(m_document.header()[static_cast<std::size_t>(section)]);
    return QString::fromUtf8(figureHeadings[static_cast<std::size_t>(section - inputs)]);
}

Qt::ItemFlags RowsTableModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Only the file's columns are editable; the figure columns are computed.
    return index.column() < inputColumnCount() ? flags | Qt::ItemIsEditable : flags;
}

bool RowsTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.column() >= inputColumnCount())
        return false;
    const std::string text = value.toString().toStdString();
    // An unchanged text pushes no command, so closing an editor without a change adds no undo step
    // and no recomputation.
    if (m_document.cell(static_cast<std::size_t>(index.row()),
                        static_cast<std::size_t>(index.column())) == text)
        return true;
    // The edit goes onto the undo stack as a one-cell command instead of being written straight
    // into the document.
    m_undo.push(new CellsCommand(*this, {{index.row(), index.column(), text}}));
    return true;
}

void RowsTableModel::writeCells(const std::vector<CellText>& cells) {
    // All cells are written before the single compute, so a pasted block costs one computation.
    for (const CellText& cell : cells)
        m_document.setCell(static_cast<std::size_t>(cell.row),
                           static_cast<std::size_t>(cell.column), cell.text);
    m_document.compute();
}

void RowsTableModel::insertRowsAt(int first, const std::vector<std::vector<std::string>>& rows) {
    // begin/endInsertRows bracket the document change so attached views learn of the new rows; for
    // example, inserting two rows at 4 announces rows 4 to 5.
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    for (std::size_t at = 0; at < rows.size(); ++at)
        m_document.insertRow(static_cast<std::size_t>(first) + at, rows[at]);
    endInsertRows();
    m_document.compute();
}

void RowsTableModel::removeRowsAt(int first, int count) {
    beginRemoveRows({}, first, first + count - 1);
    for (int at = 0; at < count; ++at)
        m_document.removeRow(static_cast<std::size_t>(first));
    endRemoveRows();
    // Recomputes only once the views know the new row count.
    m_document.compute();
}

std::vector<CellText> RowsTableModel::cellsNow(const std::vector<CellText>& cells) const {
    // Returns the given positions with the texts the document holds there now; the texts passed in
    // are ignored.
    std::vector<CellText> now;
    for (const CellText& cell : cells)
        now.push_back({cell.row, cell.column,
                       std::string(m_document.cell(static_cast<std::size_t>(cell.row),
                                                   static_cast<std::size_t>(cell.column)))});
    return now;
}

std::vector<std::vector<std::string>> RowsTableModel::rowsNow(int first, int count) const {
    std::vector<std::vector<std::string>> rows;
    // The full cells of count rows starting at first, as the document holds them.
    for (int row = first; row < first + count; ++row)
        rows.push_back(m_document.rowCells(static_cast<std::size_t>(row)));
    return rows;
}

void RowsTableModel::followComputation() {
    // One dataChanged covers the whole table, since any computed figure or remark colour may
    // change; it is skipped for an empty table, where index(-1, …) would be invalid.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

} // namespace velor::network_window
