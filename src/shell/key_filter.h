#pragma once

#include <QChar>
#include <QObject>

class QWidget;

// The key-press rule of the number inputs: a typed "." becomes ",", every other
// character passes unchanged.
void FormKeyPress(QChar& key);

// Turns a typed "." into "," in the controls it is bound to, so a number can be
// typed with the point key or the keypad. Pasted text is left as it is.
class DecimalCommaFilter final : public QObject {
public:
    using QObject::QObject;

    // Filters the typing of one control; an editable combo box is filtered both
    // where the keyboard's keys arrive and in its line edit.
    void bind(QWidget* control);

    // Binds every control of the window that takes numbers with the comma.
    void bindNumberInputsOf(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
