// Handlers of the group "Отвод".

#include "direction/direction_controls.h"
#include "direction/direction_readouts.h"
#include "shell/control_text.h"
#include "shell/tform1.h"
#include "ui_direction_page.h"

void TForm1::BitBtn4Click() {
    Ui::DirectionPage& page = *m_direction;
    // The texts are held in std::string locals because BendTexts only views them, and the views
    // must stay valid through the bendReadout call.
    const std::string angle = textOf(*page.ColOtvCb);
    const std::string radiusRatio = textOf(*page.StrOtvCb);
    const std::string sideA = textOf(*page.OtvSaLe);
    const std::string sideB = textOf(*page.OtvSbLe);
    const std::string radius = textOf(*page.OtvRLe);
    const std::string correction = textOf(*page.OtvScLe);
    const velor::Readout readout = velor::bendReadout(
        {angle, radiusRatio, page.OtvRgRectangular->isChecked(), sideA, sideB, radius, correction},
        [&page](const std::string& ratio) { page.StrOtvCb->setEditText(message(ratio)); });
    showReadout(readout, *page.Otv);
}

void TForm1::OtvRgClick() {
    Ui::DirectionPage& page = *m_direction;
    showSection(page.OtvRgRectangular->isChecked(), *page.OtvR, *page.OtvS, *page.OvtSRg);
    // Recomputes after the section switch, since the choice decides whether sides or a typed C
    // feed the result.
    BitBtn4Click();
}

void TForm1::OtvSaLeChange() {
    Ui::DirectionPage& page = *m_direction;
    // Recomputes only when the sides produced a new C; a round section or a side still missing
    // leaves the result as it was.
    if (showCorrectionOfSides(*page.OtvRgRectangular, *page.OtvSaLe, *page.OtvSbLe, *page.OtvScLe))
        BitBtn4Click();
}
