// Handlers of the group "Колено z-образное".

#include "direction/aspect_ratio_correction.h"
#include "direction/direction_controls.h"
#include "direction/direction_readouts.h"
#include "shell/control_text.h"
#include "shell/dialogs.h"
#include "shell/tform1.h"
#include "ui_direction_page.h"

void TForm1::UtkaBtnClick() {
    Ui::DirectionPage& page = *m_direction;
    // The locals keep the texts alive while ZElbowTexts views them during the call.
    const std::string lengthRatio = textOf(*page.UtkaColCb);
    const std::string correction = textOf(*page.UtkaCLe);
    const std::string length = textOf(*page.UtkaLLe);
    const std::string sideB = textOf(*page.UtkaBLe);
    const velor::Readout readout = velor::zElbowReadout(
        {lengthRatio, page.UtkaRgRectangular->isChecked(), correction, length, sideB},
        [&page](const std::string& ratio) { page.UtkaColCb->setEditText(message(ratio)); });
    // A missing l/b brings up a warning dialog and leaves the shown result as it was.
    if (readout.asks()) {
        m_dialogs->warning(QStringLiteral("Ошибка"), message(readout.request));
        return;
    }
    showReadout(readout, *page.Utka);
}

void TForm1::UtkaRgClick() {
    Ui::DirectionPage& page = *m_direction;
    showSection(page.UtkaRgRectangular->isChecked(), *page.UtkaPic, *page.UtkaSPic,
                *page.UtkaGeomGb);
    UtkaBtnClick();
}

void TForm1::UtkaALeChange() {
    Ui::DirectionPage& page = *m_direction;
    // Nothing else runs until the section is rectangular, both sides are given and C is written
    // into its box.
    if (!showCorrectionOfSides(*page.UtkaRgRectangular, *page.UtkaALe, *page.UtkaBLe,
                               *page.UtkaCLe))
        return;
    // l/b is refreshed from l and the new b before the result is computed, since b feeds both.
    UtkaLLeChange();
    UtkaBtnClick();
}

void TForm1::UtkaLLeChange() {
    Ui::DirectionPage& page = *m_direction;
    // Only b is tested: the length is reachable in the rectangular section only.
    if (!velor::isSideGiven(textOf(*page.UtkaBLe)))
        return;
    // wireDirection hooks the combo box to the user's edits only, so this write by the program
    // starts nothing, and UtkaBtnClick is called explicitly afterwards.
    page.UtkaColCb->setEditText(
        message(velor::zElbowRatioText(textOf(*page.UtkaLLe), textOf(*page.UtkaBLe))));
    UtkaBtnClick();
}
