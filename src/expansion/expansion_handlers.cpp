// Handlers of the page "Расширение потока".

#include "expansion/diffuser.h"
#include "expansion/sudden_expansion.h"
#include "shell/control_text.h"
#include "shell/dialogs.h"
#include "shell/radio_group.h"
#include "shell/tform1.h"
#include "ui_expansion_page.h"

#include <QButtonGroup>
#include <QLineEdit>

void TForm1::wireExpansion() {
    // The diffuser follows every change the user makes; the program's own writes
    // into its inputs (textChanged only) leave it alone.
    on(m_expansion->DiffBtn, &QPushButton::clicked, &TForm1::DiffBtnClick);
    on(m_expansion->DiffTypeButtons, &QButtonGroup::idClicked, &TForm1::DiffBtnClick);
    for (QComboBox* input : {m_expansion->ColDiff, m_expansion->StrDiff}) {
        on(input->lineEdit(), &QLineEdit::textEdited, &TForm1::DiffBtnClick);
        on(input, &QComboBox::textActivated, &TForm1::DiffBtnClick);
    }

    // The sudden expansion runs on its button and on a pick from the list, not on typing.
    on(m_expansion->VnRasshBtn, &QPushButton::clicked, &TForm1::VnRasshBtnClick);
    on(m_expansion->VnRasshCb, &QComboBox::textActivated, &TForm1::VnRasshBtnClick);
}

void TForm1::DiffBtnClick() {
    const QString angleText = m_expansion->ColDiff->currentText();
    const QString ratioText = m_expansion->StrDiff->currentText();
    // An input being retyped is not an error: the read-out just shows nothing.
    if (angleText.isEmpty() || ratioText.isEmpty()) {
        m_expansion->DiffVelor->clear();
        return;
    }
    const double angle = numberIn(angleText);
    const double ratio = numberIn(ratioText);
    constexpr int rectangularItem = 1;
    const auto section = selectedItem(*m_expansion->DiffTypeRg) == rectangularItem
                             ? velor::DiffuserSection::Rectangular
                             : velor::DiffuserSection::Round;
    m_expansion->DiffVelor->setText(displayed(velor::diffuserCoefficient(section, angle, ratio)));
}

void TForm1::VnRasshBtnClick() {
    const QString ratioText = m_expansion->VnRasshCb->currentText();
    if (ratioText.isEmpty()) {
        m_dialogs->warning(QStringLiteral("Ошибка"),
                           QStringLiteral("Должно быть известно отношение площадей F1/F2"));
        return;
    }
    m_expansion->VnRasshLe->setText(
        displayed(velor::suddenExpansionCoefficient(numberIn(ratioText))));
}
