// Handlers of the group "Колено z-образное".

#include "direction/aspect_ratio_correction.h"
#include "direction/direction_controls.h"
#include "direction/z_elbow.h"
#include "shell/control_text.h"
#include "shell/dialogs.h"
#include "shell/tform1.h"
#include "ui_direction_page.h"

namespace {

// Writes l/b from the length and side b into the ratio's combo box, unrounded;
// the look-up then reads it back from that text.
void writeLengthRatio(Ui::DirectionPage& page) {
    const double length = numberIn(page.UtkaLLe->text());
    const double sideB = numberIn(page.UtkaBLe->text());
    page.UtkaColCb->setEditText(displayed(velor::zElbowLengthRatio(length, sideB)));
}

} // namespace

void TForm1::UtkaBtnClick() {
    Ui::DirectionPage& page = *m_direction;
    if (page.UtkaColCb->currentText().isEmpty()) {
        m_dialogs->warning(QStringLiteral("Ошибка"),
                           QStringLiteral("Должно быть известно отношение l/b"));
        return;
    }
    const std::optional<double> correction = correctionFor(*page.UtkaRgRectangular, *page.UtkaCLe);
    if (!correction)
        return;
    if (page.UtkaRgRectangular->isChecked())
        writeLengthRatio(page);
    const double lengthRatio = numberIn(page.UtkaColCb->currentText());
    page.Utka->setText(displayed(velor::zElbowCoefficient(lengthRatio, *correction)));
}

void TForm1::UtkaRgClick() {
    Ui::DirectionPage& page = *m_direction;
    showSection(page.UtkaRgRectangular->isChecked(), *page.UtkaPic, *page.UtkaSPic,
                *page.UtkaGeomGb);
    UtkaBtnClick();
}

void TForm1::UtkaALeChange() {
    Ui::DirectionPage& page = *m_direction;
    if (!showCorrectionOfSides(*page.UtkaRgRectangular, *page.UtkaALe, *page.UtkaBLe,
                               *page.UtkaCLe))
        return;
    UtkaLLeChange();
    UtkaBtnClick();
}

void TForm1::UtkaLLeChange() {
    Ui::DirectionPage& page = *m_direction;
    // Only b is tested: the length is reachable in the rectangular section only.
    if (!velor::isSideGiven(page.UtkaBLe->text().toStdString()))
        return;
    writeLengthRatio(page);
    UtkaBtnClick();
}
