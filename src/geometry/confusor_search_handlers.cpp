// The contraction transition search of the page "Сужение потока": from the two
// sections and a length or an angle to the inputs of the inlet confusor or the
// confusor, and that calculator's coefficient.

#include "geometry/section_controls.h"
#include "geometry/transition_search.h"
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
    if (velor::contractionLooksSwapped(*sections) && !goesOnDespite(message(velor::confusorDoubt)))
        return;

    // A zero narrow end fails after the angle is written.
    const std::optional<std::string> ratio = velor::confusorInputs(
        *sections, {textOf(*m_contraction->LEdit), angleIsGiven(*m_contraction->KonfGeomRG)},
        [&angleInput](const std::string& angle) { angleInput.setEditText(message(angle)); });
    if (!ratio)
        return;
    ratioInput.setEditText(message(*ratio));
    (this->*calculator)();
}
