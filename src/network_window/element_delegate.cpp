/*
 * Builds the editor for the element column as an editable combo box that lists the first Russian
 * name of each element from duct::elementNames(). setEditorData puts the cell's text into the box
 * and selects all of it. setModelData writes back whatever text the box holds, so a name that is
 * not in the list reaches the model unchanged.
 */
#include "network_window/element_delegate.h"

#include "duct/element.h"
#include "network_window/qt_text.h"

#include <QComboBox>
#include <QLineEdit>

namespace velor::network_window {

QStringList elementChoices() {
    QStringList names;
    for (const duct::ElementName& element : duct::elementNames()) {
        // Only the first of each element's Russian names is offered, in the order elementNames()
        // gives them.
        const std::string_view name = element.russianNames[0];
        names << qText(name);
    }
    return names;
}

QWidget* ElementDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex&) const {
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    // Enter keeps a typed name as it is, without adding it to the list, and
    // no name is completed into another as it is typed.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->addItems(elementChoices());
    // The list is tall enough to show every name without scrolling.
    list->setMaxVisibleItems(static_cast<int>(duct::elementNames().size()));
    list->setAccessibleName(QStringLiteral("Элемент"));
    return list;
}

void ElementDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* list = static_cast<QComboBox*>(editor);
    list->setEditText(index.data(Qt::EditRole).toString());
    list->lineEdit()->selectAll();
}

void ElementDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}

} // namespace velor::network_window
