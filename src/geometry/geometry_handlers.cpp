// Handlers of the groups "Поиск геометрических характеристик перехода" on the
// pages "Сужение потока" and "Расширение потока": the shape of each section,
// the search mode, the search buttons and the question before a doubtful search.

#include "geometry/section_controls.h"
#include "shell/dialogs.h"
#include "shell/tform1.h"
#include "ui_contraction_page.h"
#include "ui_expansion_page.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

void TForm1::wireGeometry() {
    on(m_contraction->D1CB, &QCheckBox::clicked, &TForm1::D1CBClick);
    on(m_contraction->D2CB, &QCheckBox::clicked, &TForm1::D2CBClick);
    on(m_expansion->DiddDCb, &QCheckBox::clicked, &TForm1::DiddDCbClick);
    on(m_expansion->DiffDCb2, &QCheckBox::clicked, &TForm1::DiffDCb2Click);
    on(m_contraction->BitBtn1, &QPushButton::clicked, &TForm1::BitBtn1Click);
    on(m_contraction->BitBtn2, &QPushButton::clicked, &TForm1::BitBtn2Click);
    on(m_contraction->VnezSuzhBtn, &QPushButton::clicked, &TForm1::VnezSuzhBtnClick);
    on(m_expansion->BitBtn3, &QPushButton::clicked, &TForm1::BitBtn3Click);
    on(m_expansion->BitBtn6, &QPushButton::clicked, &TForm1::BitBtn6Click);
    // One handler serves both radio groups and is told which one was clicked.
    // Relabelling cannot fail, so it needs no guard.
    for (QGroupBox* radioGroup : {m_contraction->KonfGeomRG, m_expansion->DiffFindRg}) {
        for (QRadioButton* item : radioGroup->findChildren<QRadioButton*>())
            connect(item, &QRadioButton::clicked, this,
                    [this, radioGroup] { KonfGeomRGClick(radioGroup); });
    }
}

void TForm1::D1CBClick() {
    switchShape(contractionFirstSection(*m_contraction), m_firstContractionSectionRound);
}

void TForm1::D2CBClick() {
    switchShape(contractionSecondSection(*m_contraction), m_secondContractionSectionRound);
}

void TForm1::DiddDCbClick() {
    switchShape(expansionFirstSection(*m_expansion), m_firstExpansionSectionRound);
}

void TForm1::DiffDCb2Click() {
    switchShape(expansionSecondSection(*m_expansion), m_secondExpansionSectionRound);
}

void TForm1::KonfGeomRGClick(QGroupBox* radioGroup) {
    QLabel* caption =
        radioGroup == m_contraction->KonfGeomRG ? m_contraction->LEditLb : m_expansion->DiffLLeLb;
    caption->setText(angleIsGiven(*radioGroup) ? QStringLiteral("Угол перехода")
                                               : QStringLiteral("Длина перехода"));
}

bool TForm1::goesOnDespite(const QString& doubt) {
    return m_dialogs->confirm(QStringLiteral("Внимание"), doubt);
}
