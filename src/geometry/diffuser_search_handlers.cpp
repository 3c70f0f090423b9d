// The expansion transition search of the page "Расширение потока": from the two
// sections and a length or an angle to the diffuser's inputs and its coefficient.

#include "geometry/section_controls.h"
#include "geometry/transition_angle.h"
#include "geometry/transition_ratio.h"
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
    const double firstArea = sections->first.area;
    const double secondArea = sections->second.area;
    if (firstArea > secondArea &&
        !goesOnDespite(QStringLiteral(
            "Возможно Вы ошиблись!\rПервое сечение F1 больше F2\rэто конфузор!\rВсе равно?")))
        return;

    const QString givenText = m_expansion->DiffLLe->text();
    if (givenText.isEmpty())
        return;
    // The diffuser's tables take the angle itself, so a given angle only has to
    // be a number; a given length becomes the angle.
    const double given = numberIn(givenText);
    const QString angleText =
        angleIsGiven(*m_expansion->DiffFindRg)
            ? givenText
            : displayed(velor::angleFromLength(sections->first.size, sections->second.size, given));

    // A zero second area fails here, with the angle already written.
    m_expansion->ColDiff->setEditText(angleText);
    m_expansion->StrDiff->setEditText(displayed(velor::roundedRatio(firstArea, secondArea)));
    DiffBtnClick();
}
