#include "direction/direction_controls.h"

#include "direction/aspect_ratio_correction.h"
#include "shell/control_text.h"

#include "lookup/number_text.h"

#include <QAbstractButton>
#include <QLineEdit>

bool textPasses(const QLineEdit& edit) {
    return velor::passesTextTest(edit.text().toStdString());
}

std::optional<double> correctionFor(const QAbstractButton& rectangular, const QLineEdit& typedC) {
    if (!rectangular.isChecked())
        return 1.0;
    if (!textPasses(typedC))
        return std::nullopt;
    return numberIn(typedC.text());
}

std::optional<Sides> givenSides(const QLineEdit& sideA, const QLineEdit& sideB) {
    if (!velor::isSideGiven(sideA.text().toStdString()) ||
        !velor::isSideGiven(sideB.text().toStdString()))
        return std::nullopt;
    const double a = numberIn(sideA.text());
    return Sides{a, numberIn(sideB.text())};
}

void showSection(bool rectangular, QWidget& roundPicture, QWidget& rectangularPicture,
                 QWidget& geometry) {
    geometry.setVisible(rectangular);
    roundPicture.setVisible(!rectangular);
    rectangularPicture.setVisible(rectangular);
}
