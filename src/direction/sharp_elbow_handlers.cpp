// Handlers of the group "Колено с острыми кромками на повороте".

#include "direction/direction_controls.h"
#include "direction/sharp_elbow.h"
#include "shell/control_text.h"
#include "shell/tform1.h"
#include "ui_direction_page.h"

void TForm1::KolenoCbChange() {
    Ui::DirectionPage& page = *m_direction;
    const QString angleText = page.KolenoCb->currentText();
    // Unlike its neighbours, the elbow shows no result at all for a missing angle.
    if (!velor::passesElbowAngleTest(angleText.toStdString())) {
        page.Koleno->clear();
        return;
    }
    const std::optional<double> correction =
        correctionFor(*page.KolenoRgRectangular, *page.KolenoC);
    if (!correction)
        return;
    const double angle = numberIn(angleText);
    page.Koleno->setText(displayed(velor::sharpElbowCoefficient(angle, *correction)));
}

void TForm1::KolenoRgClick() {
    Ui::DirectionPage& page = *m_direction;
    showSection(page.KolenoRgRectangular->isChecked(), *page.KolenoR, *page.KolenoS,
                *page.KolenoGeomRg);
    KolenoCbChange();
}

void TForm1::KolenoAChange() {
    Ui::DirectionPage& page = *m_direction;
    if (showCorrectionOfSides(*page.KolenoRgRectangular, *page.KolenoA, *page.KolenoB,
                              *page.KolenoC))
        KolenoCbChange();
}
