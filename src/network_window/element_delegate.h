#pragma once

#include <QStyledItemDelegate>

// The element column's editor: an editable list of the elements' Russian
// names; a name typed instead (Russian or English, in any case) stands as
// typed, as velor-calc reads it.

namespace velor::network_window {

class ElementDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

// The names the list offers, in the order velor-calc's help gives them.
QStringList elementChoices();

} // namespace velor::network_window
