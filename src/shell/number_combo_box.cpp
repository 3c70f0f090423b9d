#include "shell/number_combo_box.h"

#include <QCompleter>
#include <QLineEdit>

NumberComboBox::NumberComboBox(QWidget* parent) : QComboBox(parent) {
    auto* edit = new QLineEdit(this);
    // A line edit that comes with a completer keeps the combo box from building
    // its own over the items. The lists complete nothing: taking the completer
    // away again also deletes it.
    edit->setCompleter(new QCompleter(edit));
    setLineEdit(edit);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
}
