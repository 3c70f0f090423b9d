/*
 * Converts between Qt control texts and the core's UTF-8 strings, and writes a calculator's
 * readout into a line edit.
 */
#include "shell/control_text.h"

#include <QComboBox>
#include <QLineEdit>

std::string textOf(const QComboBox& comboBox) {
    return comboBox.currentText().toStdString();
}

std::string textOf(const QLineEdit& edit) {
    return edit.text().toStdString();
}

QString message(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void showReadout(const velor::Readout& readout, QLineEdit& shownIn) {
    // A readout neither shown nor emptied leaves the edit's text untouched.
    if (readout.shown)
        shownIn.setText(message(*readout.shown));
    else if (readout.emptied())
        shownIn.clear();
}
