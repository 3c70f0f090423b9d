// The sudden-change area ratio search of both pages: from the two sections'
// plain areas to the ratio input of the sudden contraction or expansion, and
// that calculator's coefficient.

#include "geometry/section_controls.h"
#include "geometry/transition_ratio.h"
#include "lookup/failures.h"
#include "shell/control_text.h"
#include "shell/dialogs.h"
#include "shell/tform1.h"
#include "ui_contraction_page.h"
#include "ui_expansion_page.h"

#include <QComboBox>

void TForm1::VnezSuzhBtnClick() {
    searchSuddenChange(true);
}

void TForm1::BitBtn6Click() {
    searchSuddenChange(false);
}

void TForm1::searchSuddenChange(bool contractionPage) {
    const SectionControls first = contractionPage ? contractionFirstSection(*m_contraction)
                                                  : expansionFirstSection(*m_expansion);
    const SectionControls second = contractionPage ? contractionSecondSection(*m_contraction)
                                                   : expansionSecondSection(*m_expansion);
    const std::optional<velor::PlainAreas> areas =
        velor::readPlainAreas(textsOf(first), textsOf(second));
    if (!areas)
        return;
    // The ratio is the narrow area over the wide one, when the sections are
    // entered as the page expects: the flow narrows at the second section on the
    // contraction page and widens after the first on the expansion page.
    const double narrow = contractionPage ? areas->second : areas->first;
    const double wide = contractionPage ? areas->first : areas->second;
    const QString doubt =
        contractionPage ? QStringLiteral("Возможно Вы ошиблись!\rПервое сечение F1 меньше F2\rэто "
                                         "расширение потока!\rВсе равно?")
                        : QStringLiteral("Возможно Вы ошиблись!\rПервое сечение F1 больше F2\rэто "
                                         "сужение потока!\rВсе равно?");
    if (narrow > wide && !goesOnDespite(doubt))
        return;

    QComboBox& ratioInput = contractionPage ? *m_contraction->VnSuzhCb : *m_expansion->VnRasshCb;
    // The only failure left is a zero area where it divides, and the user is
    // told so in words of their own; nothing has been written then.
    try {
        ratioInput.setEditText(displayed(velor::roundedRatio(narrow, wide)));
        if (contractionPage)
            VnSuzhBtnClick();
        else
            VnRasshBtnClick();
    } catch (const velor::Failure&) {
        m_dialogs->warning(QStringLiteral("Ошибка"), QStringLiteral("На ноль делить нельзя"));
    }
}
