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

struct TForm1::SuddenChange {
    SectionControls first;
    SectionControls second;
    bool narrowAtSecond; // the flow narrows at the second section, not after the first
    QString doubt;       // the question when the areas look swapped
    QComboBox& ratioInput;
    Handler calculator;
};

void TForm1::VnezSuzhBtnClick() {
    searchSuddenChange({
        .first = contractionFirstSection(*m_contraction),
        .second = contractionSecondSection(*m_contraction),
        .narrowAtSecond = true,
        .doubt = QStringLiteral("Возможно Вы ошиблись!\rПервое сечение F1 меньше F2\rэто "
                                "расширение потока!\rВсе равно?"),
        .ratioInput = *m_contraction->VnSuzhCb,
        .calculator = &TForm1::VnSuzhBtnClick,
    });
}

void TForm1::BitBtn6Click() {
    searchSuddenChange({
        .first = expansionFirstSection(*m_expansion),
        .second = expansionSecondSection(*m_expansion),
        .narrowAtSecond = false,
        .doubt = QStringLiteral("Возможно Вы ошиблись!\rПервое сечение F1 больше F2\rэто "
                                "сужение потока!\rВсе равно?"),
        .ratioInput = *m_expansion->VnRasshCb,
        .calculator = &TForm1::VnRasshBtnClick,
    });
}

void TForm1::searchSuddenChange(const SuddenChange& change) {
    const std::optional<velor::PlainAreas> areas =
        velor::readPlainAreas(textsOf(change.first), textsOf(change.second));
    if (!areas)
        return;
    // The ratio is the narrow area over the wide one, when the sections are
    // entered as the page expects.
    const double narrow = change.narrowAtSecond ? areas->second : areas->first;
    const double wide = change.narrowAtSecond ? areas->first : areas->second;
    if (narrow > wide && !goesOnDespite(change.doubt))
        return;

    // The only failure left is a zero area where it divides, and the user is
    // told so in words of their own; nothing has been written then.
    try {
        change.ratioInput.setEditText(displayed(velor::roundedRatio(narrow, wide)));
        (this->*change.calculator)();
    } catch (const velor::Failure&) {
        m_dialogs->warning(QStringLiteral("Ошибка"), QStringLiteral("На ноль делить нельзя"));
    }
}
