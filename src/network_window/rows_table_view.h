#pragma once

#include <QTableView>

// The rows' table, moved through as a spreadsheet: typing replaces a cell,
// F2 edits it, Enter goes down (having kept what was typed), Tab right.

namespace velor::network_window {

class RowsTableView : public QTableView {
    Q_OBJECT

public:
    explicit RowsTableView(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void moveDown();
};

} // namespace velor::network_window
