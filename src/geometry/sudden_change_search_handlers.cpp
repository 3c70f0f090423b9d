// The sudden-change area ratio search of both pages: from the two sections'
// plain areas to the ratio input of the sudden contraction or expansion, and
// that calculator's coefficient.

#include "geometry/section_controls.h"
#include "geometry/transition_search.h"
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
    velor::SuddenChange kind;
    std::string_view doubt; // the question when the areas look swapped
    QComboBox& ratioInput;
    Handler calculator;
};

void TForm1::VnezSuzhBtnClick() {
    searchSuddenChange({
        .first = contractionFirstSection(*m_contraction),
        .second = contractionSecondSection(*m_contraction),
        .kind = velor::SuddenChange::Contraction,
        .doubt = velor::suddenContractionDoubt,
        .ratioInput = *m_contraction->VnSuzhCb,
        .calculator = &TForm1::VnSuzhBtnClick,
    });
}

void TForm1::BitBtn6Click() {
    searchSuddenChange({
        .first = expansionFirstSection(*m_expansion),
        .second = expansionSecondSection(*m_expansion),
        .kind = velor::SuddenChange::Expansion,
        .doubt = velor::suddenExpansionDoubt,
        .ratioInput = *m_expansion->VnRasshCb,
        .calculator = &TForm1::VnRasshBtnClick,
    });
}

void TForm1::searchSuddenChange(const SuddenChange& change) {
    const std::optional<velor::PlainAreas> areas =
        velor::readPlainAreas(textsOf(change.first), textsOf(change.second));
    if (!areas)
        return;
    const velor::SuddenRatio ratio = velor::suddenRatioOf(change.kind, *areas);
    if (ratio.looksSwapped() && !goesOnDespite(message(change.doubt)))
        return;

    // Whatever fails from here (a zero wide area, a ratio too large to round,
    // the calculator itself) is told to the user in words of their own; the
    // ratio is written only once it is worked out.
    try {
        change.ratioInput.setEditText(message(velor::suddenRatioText(ratio)));
        (this->*change.calculator)();
    } catch (const velor::Failure&) {
        m_dialogs->warning(QStringLiteral("Ошибка"), message(velor::suddenChangeFailed));
    }
}
