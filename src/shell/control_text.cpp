#include "shell/control_text.h"

#include "lookup/number_text.h"

#include <QComboBox>
#include <QLineEdit>

double numberIn(const QString& text) {
    return velor::parseNumber(text.toStdString());
}

QString displayed(double value) {
    return QString::fromStdString(velor::displayText(value));
}

QString displayed(long double value) {
    return QString::fromStdString(velor::displayText(value));
}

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
    if (readout.shown)
        shownIn.setText(message(*readout.shown));
    else if (readout.emptied())
        shownIn.clear();
}
