// Handlers of the page "Сужение потока".

#include "contraction/confusor.h"
#include "shell/control_text.h"
#include "shell/dialogs.h"
#include "shell/tform1.h"
#include "ui_contraction_page.h"

void TForm1::wireContraction() {
    on(m_contraction->FindVelorKonfBtn, &QPushButton::clicked, &TForm1::FindVelorKonfBtnClick);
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
