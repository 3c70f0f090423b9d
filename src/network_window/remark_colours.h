#pragma once

#include <QColor>

// The colours the window marks remarks with, as the workbook fills them: a
// failed row red, a warned one yellow, a residual over the tolerance in red.

namespace velor::network_window {

inline QColor failedColour() {
    return QColor(0xFF, 0xC7, 0xCE);
}

inline QColor warnedColour() {
    return QColor(0xFF, 0xEB, 0x9C);
}

// Dark on the light fills whatever the palette's text colour.
inline QColor remarkTextColour() {
    return QColor(Qt::black);
}

inline QColor overToleranceColour() {
    return QColor(0xC0, 0x00, 0x00);
}

} // namespace velor::network_window
