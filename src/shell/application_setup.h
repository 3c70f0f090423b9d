#pragma once

#include <QString>

class QApplication;

// The application's title: the caption of the general error report.
inline const QString applicationTitle = QStringLiteral("Велор");

// What the application sets before its window is built: its title and icon, the
// window font, and Qt's Russian texts for the standard buttons.
void setUpApplication(QApplication& application);
