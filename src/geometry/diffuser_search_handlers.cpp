// The expansion transition search of the page "Расширение потока": from the two
// sections and a length or an angle to the diffuser's inputs and its coefficient.

#include "geometry/section_controls.h"
#include "geometry/transition_search.h"
#include "shell/control_text.h"
#include "shell/tform1.h"
#include "ui_expansion_page.h"

#include <QComboBox>
#include <QLineEdit>

void TForm1::BitBtn3Click() {
    const std::optional<velor::TransitionSections> sections = velor::readTransition(
        textsOf(expansionFirstSection(*m_expansion)), textsOf(expansionSecondSection(*m_expansion)),
        velor::SectionUse::AreaAndSize);
    if (!sections)
        return;
    if (velor::expansionLooksSwapped(*sections) && !goesOnDespite(message(velor::diffuserDoubt)))
        return;

    // A zero second area fails after the angle is written.
    const std::optional<std::string> ratio = velor::diffuserInputs(
        *sections, {textOf(*m_expansion->DiffLLe), angleIsGiven(*m_expansion->DiffFindRg)},
        [this](const std::string& angle) { m_expansion->ColDiff->setEditText(message(angle)); });
    if (!ratio)
        return;
    m_expansion->StrDiff->setEditText(message(*ratio));
    DiffBtnClick();
}
