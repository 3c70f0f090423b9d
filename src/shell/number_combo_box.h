#pragma once

#include <QComboBox>

// An editable list of numbers that takes exactly what is typed: no inline
// completion (it would turn a typed "1" into "10") and no new items on Enter.
//
// It is editable from construction, with a plain line edit: making a combo box
// editable afterwards also builds its drop-down list and a completer over its
// items, for each of the window's lists, before the window can open. The
// drop-down list is then built when it is first opened.
class NumberComboBox final : public QComboBox {
    Q_OBJECT

public:
    explicit NumberComboBox(QWidget* parent = nullptr);
};
