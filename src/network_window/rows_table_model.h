#pragma once

#include <QAbstractTableModel>

#include <string>
#include <vector>

class QUndoStack;

// The network's rows as a table: the file's own columns under the file's own
// headings, editable, then the computed columns, read-only. A failed row is
// red, a warned one yellow, its message its tooltip. Every edit is a command
// on the undo stack; the table follows each computation with one change of
// its figures, not a reset, while its rows stay as many.

namespace velor::network_window {

class NetworkDocument;

// One cell's text, given or as it was.
struct CellText {
    int row = 0;
    int column = 0;
    std::string text;
};

class RowsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    RowsTableModel(NetworkDocument& document, QUndoStack& undo, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Typed into a cell: one command on the undo stack.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The file's columns: those before the computed ones.
    int inputColumnCount() const;
    // The column elements are named in; -1 without one.
    int elementColumn() const;
    // The message of a row that failed or warns, in velor-calc's words; empty for none.
    QString messageOf(int row) const;

    // What the undo commands do: none pushes a command, each computes once.
    void writeCells(const std::vector<CellText>& cells);
    void insertRowsAt(int first, const std::vector<std::vector<std::string>>& rows);
    void removeRowsAt(int first, int count);
    // The cells as they stand now, for a command to put them back.
    std::vector<CellText> cellsNow(const std::vector<CellText>& cells) const;
    std::vector<std::vector<std::string>> rowsNow(int first, int count) const;

    NetworkDocument& document() { return m_document; }
    QUndoStack& undoStack() { return m_undo; }

private:
    enum class Remark { None, Warned, Failed };
    Remark remarkOf(std::size_t row) const;
    void followComputation();

    NetworkDocument& m_document;
    QUndoStack& m_undo;
};

} // namespace velor::network_window
