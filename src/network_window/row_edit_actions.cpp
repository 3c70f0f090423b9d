/*
 * Gives a QTableView's rows insert, remove, copy and paste commands, as actions with shortcuts
 * that also appear in the view's context menu. Each editing action builds a command from
 * edit_commands.h and pushes it onto the model's undo stack, so undo covers it; copy only reads
 * the model. Copy and paste use the clipboard as tab-separated text through tabSeparatedOf and
 * cellsOfTabSeparated. A paste may combine added rows and written cells into one undo step.
 */
#include "network_window/row_edit_actions.h"

#include "network_window/edit_commands.h"
#include "network_window/rows_table_model.h"
#include "network_window/tab_separated.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QTableView>
#include <QUndoStack>

#include <algorithm>

namespace velor::network_window {

RowEditActions::RowEditActions(QTableView& view, RowsTableModel& table)
    : QObject(&view), m_view(view), m_table(table),
      m_insertRow(action(QStringLiteral("Вставить строку"), Qt::Key_Insert,
                         &RowEditActions::insertRowHere)),
      m_removeRows(action(QStringLiteral("Удалить строки"), Qt::Key_Delete,
                          &RowEditActions::removeSelectedRows)),
      m_copy(
          action(QStringLiteral("Копировать"), QKeySequence::Copy, &RowEditActions::copySelection)),
      m_paste(action(QStringLiteral("Вставить"), QKeySequence::Paste,
                     &RowEditActions::pasteAtCurrent)) {
    view.setContextMenuPolicy(Qt::ActionsContextMenu);
}

QAction* RowEditActions::action(const QString& text, const QKeySequence& keys,
                                void (RowEditActions::*does)()) {
    // Each action belongs to the view and is added to it; this arms its shortcut and, with
    // ActionsContextMenu, lists it in the right-click menu.
    auto* action = new QAction(text, &m_view);
    action->setShortcut(keys);
    // Keys of the table's own: Del in a settings field deletes a character.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(action, &QAction::triggered, this, does);
    m_view.addAction(action);
    return action;
}

void RowEditActions::insertRowHere() {
    const QModelIndex current = m_view.currentIndex();
    // With no current cell, the new row goes after the last one.
    const int before = current.isValid() ? current.row() : m_table.rowCount();
    // Inserts one row with no cells; the current cell then moves onto the new row, keeping its
    // column or taking column 0.
    m_table.undoStack().push(new InsertRowsCommand(m_table, before, {{}}));
    m_view.setCurrentIndex(m_table.index(before, std::max(current.column(), 0)));
}

void RowEditActions::removeSelectedRows() {
    QModelIndexList rows = m_view.selectionModel()->selectedIndexes();
    // With nothing selected, the current cell alone picks the row to remove.
    if (rows.isEmpty() && m_view.currentIndex().isValid())
        rows << m_view.currentIndex();
    if (rows.isEmpty())
        return;
    // The selection is one block: its rows follow one another.
    const auto [lowest, highest] = std::minmax_element(
        rows.begin(), rows.end(),
        [](const QModelIndex& one, const QModelIndex& other) { return one.row() < other.row(); });
    const int first = lowest->row();
    // For example, selected cells in rows 5, 3 and 4 give first 3 and count 3, removing rows 3 to
    // 5.
    m_table.undoStack().push(new RemoveRowsCommand(m_table, first, highest->row() - first + 1));
}

void RowEditActions::copySelection() {
    const QModelIndexList cells = m_view.selectionModel()->selectedIndexes();
    if (cells.isEmpty())
        return;
    // The copied block is the bounding rectangle of all selected cells. For example, cells at
    // (2,1) and (4,3) give three lines of three cells each, including the unselected cells between
    // them.
    int top = cells.front().row(), bottom = top, left = cells.front().column(), right = left;
    for (const QModelIndex& cell : cells) {
        top = std::min(top, cell.row());
        bottom = std::max(bottom, cell.row());
        left = std::min(left, cell.column());
        right = std::max(right, cell.column());
    }
    CellBlock block;
    for (int row = top; row <= bottom; ++row) {
        std::vector<std::string>& line = block.emplace_back();
        for (int column = left; column <= right; ++column)
            line.push_back(m_table.index(row, column).data(Qt::EditRole).toString().toStdString());
    }
    QApplication::clipboard()->setText(QString::fromStdString(tabSeparatedOf(block)));
}

void RowEditActions::pasteAtCurrent() {
    const QModelIndex current = m_view.currentIndex();
    // An empty clipboard or no current cell pastes nothing.
    const CellBlock block = cellsOfTabSeparated(QApplication::clipboard()->text().toStdString());
    if (!current.isValid() || block.empty())
        return;
    std::vector<CellText> cells;
    for (std::size_t line = 0; line < block.size(); ++line)
        for (std::size_t at = 0; at < block[line].size(); ++at) {
            // Cells falling to the right of the input columns are dropped; lines below the last
            // row are kept, and rows are added for them.
            const int column = current.column() + static_cast<int>(at);
            if (column < m_table.inputColumnCount()) // the figures are the program's
                cells.push_back({current.row() + static_cast<int>(line), column, block[line][at]});
        }
    if (cells.empty())
        return;
    // The parent command holds both children, so one undo removes the added rows and restores the
    // cells together. The rows are created first, so the cells written after them have rows to go
    // in.
    auto* paste = new QUndoCommand(QStringLiteral("вставка ячеек"));
    // For example, pasting 4 lines at row 8 of a 10-row table needs 2 more rows, appended at the
    // end.
    const int rowsNeeded = current.row() + static_cast<int>(block.size()) - m_table.rowCount();
    if (rowsNeeded > 0)
        new InsertRowsCommand(
            m_table, m_table.rowCount(),
            std::vector<std::vector<std::string>>(static_cast<std::size_t>(rowsNeeded)), paste);
    new CellsCommand(m_table, std::move(cells), paste);
    m_table.undoStack().push(paste);
    // The selection ends at the block's last line and at its first line's width, cut off at the
    // last input column.
    const QModelIndex last =
        m_table.index(current.row() + static_cast<int>(block.size()) - 1,
                      std::min(current.column() + static_cast<int>(block.front().size()),
                               m_table.inputColumnCount()) -
                          1);
    m_view.selectionModel()->select(QItemSelection(current, last),
                                    QItemSelectionModel::ClearAndSelect);
}

} // namespace velor::network_window
