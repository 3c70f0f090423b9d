// Handlers of the page "Расширение потока".

#include "expansion/expansion_readouts.h"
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
    constexpr int rectangularItem = 1;
    const auto section = selectedItem(*m_expansion->DiffTypeRg) == rectangularItem
                             ? velor::DiffuserSection::Rectangular
                             : velor::DiffuserSection::Round;
    // An input being retyped is not an error: the read-out just shows nothing.
    showReadout(velor::diffuserReadout(section, textOf(*m_expansion->ColDiff),
                                       textOf(*m_expansion->StrDiff)),
                *m_expansion->DiffVelor);
}

void TForm1::VnRasshBtnClick() {
    const velor::Readout readout = velor::suddenExpansionReadout(textOf(*m_expansion->VnRasshCb));
    if (readout.asks()) {
        m_dialogs->warning(QStringLiteral("Ошибка"), message(readout.request));
        return;
    }
    showReadout(readout, *m_expansion->VnRasshLe);
}
