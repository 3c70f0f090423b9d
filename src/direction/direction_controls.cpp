/*
 * Shows the picture and geometry inputs that match the chosen section and hides the others.
 */
#include "direction/direction_controls.h"

#include <QWidget>

void showSection(bool rectangular, QWidget& roundPicture, QWidget& rectangularPicture,
                 QWidget& geometry) {
    geometry.setVisible(rectangular);
    roundPicture.setVisible(!rectangular);
    rectangularPicture.setVisible(rectangular);
}
