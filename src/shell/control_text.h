#pragma once

#include <QString>

// The bridge between a control's text and the core's numbers.

// The number a control's text stands for; throws velor::ConversionError or
// velor::FloatError, quoting the text exactly as it stood.
double numberIn(const QString& text);

// The text a read-out shows for a value, with the decimal comma.
QString displayed(double value);
// The same for a long double shown as it was formed.
QString displayed(long double value);
