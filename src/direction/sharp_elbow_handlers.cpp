// Handlers of the group "Колено с острыми кромками на повороте".

#include "direction/direction_controls.h"
#include "direction/direction_readouts.h"
#include "shell/control_text.h"
#include "shell/tform1.h"
#include "ui_direction_page.h"

void TForm1::KolenoCbChange() {
    Ui::DirectionPage& page = *m_direction;
    // Unlike its neighbours, the elbow shows no result at all for a missing angle.
    const std::string angle = textOf(*page.KolenoCb);
    const std::string correction = textOf(*page.KolenoC);
    showReadout(
        velor::sharpElbowReadout({angle, page.KolenoRgRectangular->isChecked(), correction}),
        *page.Koleno);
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
