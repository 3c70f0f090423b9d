/*
 * Gives undoable edits of the rows table: typing or pasting cells, inserting rows and removing
 * rows. Each redo applies its change through RowsTableModel and undo reverses it. A cell edit
 * takes what it overwrites at each redo. A removal copies its rows when it is made, so it must be
 * built before the rows go.
 */
#include "network_window/edit_commands.h"

namespace velor::network_window {

CellsCommand::CellsCommand(RowsTableModel& table, std::vector<CellText> cells, QUndoCommand* parent)
    : QUndoCommand(parent), m_table(table), m_cells(std::move(cells)) {
    // One cell reads as typing; more than one reads as a paste.
    setText(m_cells.size() == 1 ? QStringLiteral("ввод в ячейку")
                                : QStringLiteral("вставка ячеек"));
}

void CellsCommand::redo() {
    // What stood there is read when the edit is done: a paste that adds rows
    // first makes them.
    m_before = m_table.cellsNow(m_cells);
    m_table.writeCells(m_cells);
}

void CellsCommand::undo() {
    m_table.writeCells(m_before);
}

InsertRowsCommand::InsertRowsCommand(RowsTableModel& table, int first,
                                     std::vector<std::vector<std::string>> rows,
                                     QUndoCommand* parent)
    : QUndoCommand(QStringLiteral("добавление строк"), parent), m_table(table), m_first(first),
      m_rows(std::move(rows)) {}

void InsertRowsCommand::redo() {
    m_table.insertRowsAt(m_first, m_rows);
}

void InsertRowsCommand::undo() {
    // Removes exactly as many rows as were inserted, from the same first index.
    m_table.removeRowsAt(m_first, static_cast<int>(m_rows.size()));
}

RemoveRowsCommand::RemoveRowsCommand(RowsTableModel& table, int first, int count,
                                     QUndoCommand* parent)
    : QUndoCommand(QStringLiteral("удаление строк"), parent), m_table(table), m_first(first),
      m_rows(table.rowsNow(first, count)) {}

void RemoveRowsCommand::redo() {
    m_table.removeRowsAt(m_first, static_cast<int>(m_rows.size()));
}

void RemoveRowsCommand::undo() {
    m_table.insertRowsAt(m_first, m_rows);
}

} // namespace velor::network_window
