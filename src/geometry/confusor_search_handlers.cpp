// The contraction transition search of the page "Сужение потока": from the two
// sections and a length or an angle to the inputs of the inlet confusor or the
// confusor, and that calculator's coefficient.

#include "geometry/section_controls.h"
#include "geometry/transition_angle.h"
#include "geometry/transition_ratio.h"
#include "shell/control_text.h"
#include "shell/tform1.h"
#include "ui_contraction_page.h"

#include <QComboBox>
#include <QLineEdit>

void TForm1::BitBtn1Click() {
    searchConfusor(*m_contraction->ColKonf, *m_contraction->StrKonf, &TForm1::VKonfFind);
}

void TForm1::BitBtn2Click() {
    searchConfusor(*m_contraction->ColKonf1, *m_contraction->StrKonf1,
                   &TForm1::FindVelorKonfBtnClick);
}

void TForm1::searchConfusor(QComboBox& angleInput, QComboBox& ratioInput, Handler calculator) {
    const std::optional<velor::TransitionSections> sections =
        velor::readTransition(textsOf(contractionFirstSection(*m_contraction)),
                              textsOf(contractionSecondSection(*m_contraction)),
                              velor::SectionUse::WithEquivalentDiameter);
    if (!sections)
        return;
    if (sections->second.area > sections->first.area &&
        !goesOnDespite(QStringLiteral(
            "Возможно Вы ошиблись!\rПервое сечение F1 меньше F2\rэто диффузор!\rВсе равно?")))
        return;

    const QString givenText = m_contraction->LEdit->text();
    if (givenText.isEmpty())
        return;
    const double given = numberIn(givenText);
    const double firstSize = sections->first.size;
    const double secondSize = sections->second.size;
    // Both ways end with the angle as the calculator reads it and the length.
    QString angleText = givenText;
    double length = given;
    if (angleIsGiven(*m_contraction->KonfGeomRG))
        length = velor::lengthFromAngle(firstSize, secondSize, given);
    else
        angleText = displayed(velor::angleFromLength(firstSize, secondSize, given));

    // A zero narrow end fails here, with the angle already written.
    angleInput.setEditText(angleText);
    ratioInput.setEditText(displayed(velor::relativeLength(
        length, sections->first.equivalentDiameter, sections->second.equivalentDiameter)));
    (this->*calculator)();
}
