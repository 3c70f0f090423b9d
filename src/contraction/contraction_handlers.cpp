// Handlers of the page "Сужение потока".

#include "contraction/confusor.h"
#include "contraction/inlet_confusor.h"
#include "contraction/sudden_contraction.h"
#include "lookup/failures.h"
#include "shell/control_text.h"
#include "shell/dialogs.h"
#include "shell/tform1.h"
#include "ui_contraction_page.h"

void TForm1::wireContraction() {
    on(m_contraction->VKonfBtn, &QPushButton::clicked, &TForm1::VKonfBtnClick);
    on(m_contraction->FindVelorKonfBtn, &QPushButton::clicked, &TForm1::FindVelorKonfBtnClick);
    on(m_contraction->VnSuzhBtn, &QPushButton::clicked, &TForm1::VnSuzhBtnClick);
}

void TForm1::VKonfBtnClick() {
    VKonfFind();
}

void TForm1::VKonfFind() {
    const auto mounting = m_contraction->VBezZapodl->isChecked() ? velor::InletMounting::Free
                                                                 : velor::InletMounting::Flush;
    double angle = 0;
    double relativeLength = 0;
    // To the user any text that cannot be read here, an empty one or one beyond
    // the double range included, is the same mistake; later failures are not
    // caught, they go to the general error report.
    try {
        angle = numberIn(m_contraction->ColKonf->currentText());
        relativeLength = numberIn(m_contraction->StrKonf->currentText());
    } catch (const velor::Failure&) {
        m_dialogs->error(QStringLiteral("Ошибка"), QStringLiteral("Не возможно обработать"));
        return;
    }
    m_contraction->VKonfVelor->setText(
        displayed(velor::inletConfusorCoefficient(mounting, angle, relativeLength)));
}

void TForm1::FindVelorKonfBtnClick() {
    const QString angleText = m_contraction->ColKonf1->currentText();
    const QString lengthText = m_contraction->StrKonf1->currentText();
    if (angleText.isEmpty() || lengthText.isEmpty()) {
        m_dialogs->warning(QStringLiteral("Ошибка"),
                           QStringLiteral("Должны быть известны \rОтношения площадей, большей к "
                                          "меньшей и, \rУгол раскрытия конфузора"));
        return;
    }
    const double angle = numberIn(angleText);
    const double relativeLength = numberIn(lengthText);
    m_contraction->VelorKonf->setText(displayed(velor::confusorCoefficient(angle, relativeLength)));
}

void TForm1::VnSuzhBtnClick() {
    const QString ratioText = m_contraction->VnSuzhCb->currentText();
    if (ratioText.isEmpty()) {
        m_dialogs->warning(QStringLiteral("Ошибка"),
                           QStringLiteral("Должно быть известно отношение площадей F2/F1"));
        return;
    }
    m_contraction->VnSuzhLe->setText(
        displayed(velor::suddenContractionCoefficient(numberIn(ratioText))));
}
