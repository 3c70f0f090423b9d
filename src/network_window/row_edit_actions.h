#pragma once

#include <QObject>

class QAction;
class QTableView;

// What is done to the rows besides typing, each an undoable command: Ins adds
// a row before the current one, Del removes the selected rows, Ctrl+C copies
// the selected cells and Ctrl+V pastes a block at the current cell as
// tab-separated text (a block copied from Excel), adding rows below as it
// needs. The actions are the table's context menu too.

namespace velor::network_window {

class RowsTableModel;

class RowEditActions : public QObject {
    Q_OBJECT

public:
    RowEditActions(QTableView& view, RowsTableModel& table);

    QAction* insertRow() const { return m_insertRow; }
    QAction* removeRows() const { return m_removeRows; }
    QAction* copy() const { return m_copy; }
    QAction* paste() const { return m_paste; }

    void insertRowHere();
    void removeSelectedRows();
    void copySelection();
    void pasteAtCurrent();

private:
    QAction* action(const QString& text, const QKeySequence& keys, void (RowEditActions::*does)());

    QTableView& m_view;
    RowsTableModel& m_table;
    QAction* m_insertRow;
    QAction* m_removeRows;
    QAction* m_copy;
    QAction* m_paste;
};

} // namespace velor::network_window
