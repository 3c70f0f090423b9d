/*
 * A QTableView moved through like a spreadsheet. A typed key, the edit key or a double click opens
 * an editor. Enter moves the current cell one row down through moveDown: keyPressEvent does it
 * when no editor is open, and closeEditor does it after an editor commits. Rows have one fixed
 * height.
 */
#include "network_window/rows_table_view.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace velor::network_window {

RowsTableView::RowsTableView(QWidget* parent) : QTableView(parent) {
    // AnyKeyPressed lets the first typed character open the editor and replace the cell's text.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::DoubleClicked);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(true);
    setAlternatingRowColors(false);
    setWordWrap(false);
    // A row is the font's height plus 6 pixels, and Fixed stops the user from resizing it.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void RowsTableView::keyPressEvent(QKeyEvent* event) {
    // Only a plain Return or keypad Enter outside an editor is taken here; with a modifier, or any
    // other key, QTableView handles it as usual.
    if (state() != EditingState &&
        (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        moveDown();
        return;
    }
    QTableView::keyPressEvent(event);
}

void RowsTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // The base closes the editor and commits first, so the cell holds what was typed before the
    // move.
    QTableView::closeEditor(editor, hint);
    // Enter in an editor commits with this hint.
    if (hint == QAbstractItemDelegate::SubmitModelCache)
        moveDown();
}

void RowsTableView::moveDown() {
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    // On the last row, siblingAtRow gives an invalid index, so the current cell stays where it is.
    const QModelIndex below = current.siblingAtRow(current.row() + 1);
    if (below.isValid())
        setCurrentIndex(below);
}

} // namespace velor::network_window
