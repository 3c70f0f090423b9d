// Handlers of the group "Отвод".

#include "direction/bend.h"
#include "direction/direction_controls.h"
#include "shell/control_text.h"
#include "shell/tform1.h"
#include "ui_direction_page.h"

void TForm1::BitBtn4Click() {
    Ui::DirectionPage& page = *m_direction;
    const QString angleText = page.ColOtvCb->currentText();
    const QString ratioText = page.StrOtvCb->currentText();
    if (angleText.isEmpty() || ratioText.isEmpty())
        return;
    const double angle = numberIn(angleText);
    double radiusRatio = numberIn(ratioText);
    double correction = 1;
    if (page.OtvRgRectangular->isChecked()) {
        // Given sides win over a typed C; the ratio then follows from R and the sides.
        if (textPasses(*page.OtvSaLe) && textPasses(*page.OtvSbLe)) {
            const double a = numberIn(page.OtvSaLe->text());
            const double b = numberIn(page.OtvSbLe->text());
            correction = FindC(a, b);
            const double radius = numberIn(page.OtvRLe->text());
            radiusRatio = velor::bendRadiusRatio(a, b, radius);
            page.StrOtvCb->setEditText(displayed(velor::shownRadiusRatio(radiusRatio)));
        } else if (textPasses(*page.OtvScLe)) {
            correction = numberIn(page.OtvScLe->text());
        } else {
            return;
        }
    }
    page.Otv->setText(displayed(velor::bendCoefficient(angle, radiusRatio, correction)));
}

void TForm1::OtvRgClick() {
    Ui::DirectionPage& page = *m_direction;
    showSection(page.OtvRgRectangular->isChecked(), *page.OtvR, *page.OtvS, *page.OvtSRg);
    BitBtn4Click();
}

void TForm1::OtvSaLeChange() {
    Ui::DirectionPage& page = *m_direction;
    if (showCorrectionOfSides(*page.OtvRgRectangular, *page.OtvSaLe, *page.OtvSbLe, *page.OtvScLe))
        BitBtn4Click();
}
