#pragma once

#include <QString>

class QApplication;

// The application's title: the caption of the general error report.
inline const QString applicationTitle = QStringLiteral("Велор");

// What the application sets before its window is built: its title and icon, the
// window font and the group boxes' look the forms are laid out for, and Qt's
// Russian texts for the standard buttons.
void setUpApplication(QApplication& application);
