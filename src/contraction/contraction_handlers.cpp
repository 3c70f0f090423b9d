// Handlers of the page "Сужение потока".

#include "contraction/contraction_readouts.h"
#include "shell/control_text.h"
#include "shell/dialogs.h"
#include "shell/tform1.h"
#include "ui_contraction_page.h"

// Binds each of the page's three buttons to its click handler.
void TForm1::wireContraction() {
    on(m_contraction->VKonfBtn, &QPushButton::clicked, &TForm1::VKonfBtnClick);
    on(m_contraction->FindVelorKonfBtn, &QPushButton::clicked, &TForm1::FindVelorKonfBtnClick);
    on(m_contraction->VnSuzhBtn, &QPushButton::clicked, &TForm1::VnSuzhBtnClick);
}

void TForm1::VKonfBtnClick() {
    VKonfFind();
}

// A checked box means Free mounting, otherwise Flush. This picks which of
// inletConfusorCoefficient's two tables is read.
void TForm1::VKonfFind() {
    const auto mounting = m_contraction->VBezZapodl->isChecked() ? velor::InletMounting::Free
                                                                 : velor::InletMounting::Flush;
    // Any text that cannot be read here is one and the same mistake to the user;
    // later failures go to the general error report.
    const velor::Readout readout = velor::inletConfusorReadout(
        mounting, textOf(*m_contraction->ColKonf), textOf(*m_contraction->StrKonf));
    // Unreadable input shows an error dialog and returns, leaving the result field as it was.
    if (readout.asks()) {
        m_dialogs->error(QStringLiteral("Ошибка"), message(readout.request));
        return;
    }
    showReadout(readout, *m_contraction->VKonfVelor);
}

void TForm1::FindVelorKonfBtnClick() {
    const velor::Readout readout =
        velor::confusorReadout(textOf(*m_contraction->ColKonf1), textOf(*m_contraction->StrKonf1));
    if (readout.asks()) {
        // Missing inputs here raise a warning rather than an error. A text that is no number
        // throws out of confusorReadout, and nothing here catches it.
        m_dialogs->warning(QStringLiteral("Ошибка"), message(readout.request));
        return;
    }
    showReadout(readout, *m_contraction->VelorKonf);
}

void TForm1::VnSuzhBtnClick() {
    const velor::Readout readout =
        velor::suddenContractionReadout(textOf(*m_contraction->VnSuzhCb));
    // Only an empty ratio is asked for. A ratio that cannot be parsed throws past this handler.
    if (readout.asks()) {
        m_dialogs->warning(QStringLiteral("Ошибка"), message(readout.request));
        return;
    }
    showReadout(readout, *m_contraction->VnSuzhLe);
}
