#include "shell/control_text.h"

#include "lookup/number_text.h"

double numberIn(const QString& text) {
    return velor::parseNumber(text.toStdString());
}

QString displayed(double value) {
    return QString::fromStdString(velor::displayText(value));
}

QString displayed(long double value) {
    return QString::fromStdString(velor::displayText(value));
}
