#pragma once

#include "network_window/rows_table_model.h"

#include <QUndoCommand>

#include <string>
#include <vector>

// The edits of the rows as undo commands: each does its edit on redo and puts
// back what was there on undo, with one computation either way.

namespace velor::network_window {

// Cells typed or pasted over.
class CellsCommand : public QUndoCommand {
public:
    CellsCommand(RowsTableModel& table, std::vector<CellText> cells,
                 QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    RowsTableModel& m_table;
    std::vector<CellText> m_cells;
    std::vector<CellText> m_before;
};

// Rows put in before a row (or after the last).
class InsertRowsCommand : public QUndoCommand {
public:
    InsertRowsCommand(RowsTableModel& table, int first, std::vector<std::vector<std::string>> rows,
                      QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    RowsTableModel& m_table;
    int m_first;
    std::vector<std::vector<std::string>> m_rows;
};

// Rows following one another taken out.
class RemoveRowsCommand : public QUndoCommand {
public:
    RemoveRowsCommand(RowsTableModel& table, int first, int count, QUndoCommand* parent = nullptr);
    void redo() override;
    void undo() override;

private:
    RowsTableModel& m_table;
    int m_first;
    std::vector<std::vector<std::string>> m_rows;
};

} // namespace velor::network_window
