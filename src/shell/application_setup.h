#pragma once

class QApplication;

// What the application sets before its window is built: its title and icon, the
// window font, and Qt's Russian texts for the standard buttons.
void setUpApplication(QApplication& application);
