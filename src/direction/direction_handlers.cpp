// Wiring of the page "Изменение направления потока" and what its three
// calculators share; each calculator's handlers live in its own file.

#include "direction/direction_controls.h"
#include "direction/direction_readouts.h"
#include "shell/control_text.h"
#include "shell/tform1.h"
#include "ui_direction_page.h"

void TForm1::wireDirection() {
    // A combo box's change is the person's typing or pick; the program's own
    // writes into it (the ratios the look-ups put back) run nothing.
    const auto onUserChange = [this](QComboBox* comboBox, Handler handler) {
        on(comboBox->lineEdit(), &QLineEdit::textEdited, handler);
        on(comboBox, &QComboBox::textActivated, handler);
    };
    Ui::DirectionPage& page = *m_direction;

    on(page.BitBtn4, &QPushButton::clicked, &TForm1::BitBtn4Click);
    on(page.OtvRgItems, &QButtonGroup::idClicked, &TForm1::OtvRgClick);
    onUserChange(page.ColOtvCb, &TForm1::BitBtn4Click);
    onUserChange(page.StrOtvCb, &TForm1::BitBtn4Click);
    on(page.OtvRLe, &QLineEdit::textChanged, &TForm1::BitBtn4Click);
    on(page.OtvSaLe, &QLineEdit::textChanged, &TForm1::OtvSaLeChange);
    on(page.OtvSbLe, &QLineEdit::textChanged, &TForm1::OtvSaLeChange);

    on(page.BitBtn7, &QPushButton::clicked, &TForm1::KolenoCbChange);
    on(page.KolenoRgItems, &QButtonGroup::idClicked, &TForm1::KolenoRgClick);
    onUserChange(page.KolenoCb, &TForm1::KolenoCbChange);
    on(page.KolenoA, &QLineEdit::textChanged, &TForm1::KolenoAChange);
    on(page.KolenoB, &QLineEdit::textChanged, &TForm1::KolenoAChange);

    on(page.UtkaBtn, &QPushButton::clicked, &TForm1::UtkaBtnClick);
    on(page.UtkaRgItems, &QButtonGroup::idClicked, &TForm1::UtkaRgClick);
    onUserChange(page.UtkaColCb, &TForm1::UtkaBtnClick);
    on(page.UtkaALe, &QLineEdit::textChanged, &TForm1::UtkaALeChange);
    on(page.UtkaBLe, &QLineEdit::textChanged, &TForm1::UtkaALeChange);
    on(page.UtkaLLe, &QLineEdit::textChanged, &TForm1::UtkaLLeChange);
}

bool TForm1::showCorrectionOfSides(const QAbstractButton& rectangular, const QLineEdit& sideA,
                                   const QLineEdit& sideB, QLineEdit& shownIn) {
    if (!rectangular.isChecked())
        return false;
    const std::optional<std::string> correction =
        velor::correctionOfSides(textOf(sideA), textOf(sideB));
    if (!correction)
        return false;
    shownIn.setText(message(*correction));
    return true;
}
