#pragma once

// The one main window: three pages of calculators, the menu, the exit button.
//
// How a value flows: a handler reads the texts of its controls (textOf()) and
// hands them to its calculator's steps in velor_core, which test and convert
// them (decimal comma), look the coefficient up and return the texts to show;
// the handler writes them into its read-out (show()) or, for a text a step
// derives on the way, into the input it belongs to. velor-calc runs the same
// steps on its own texts. A failure the handler does not catch itself is thrown
// by the core; the guard that every connection runs through turns it into the
// general error report, and whatever had been written stays written.
//
// Each subsystem implements its handlers and its wiring in its own folder
// (src/contraction/contraction_handlers.cpp, ...).

#include "shell/dialogs.h"

#include <QMainWindow>

#include <memory>

class QGroupBox;
class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace Ui {
class TForm1;
class ContractionPage;
class ExpansionPage;
class DirectionPage;
} // namespace Ui

class TForm1 final : public QMainWindow {
    Q_OBJECT

public:
    // Without dialogs the real message boxes are used.
    explicit TForm1(std::unique_ptr<Dialogs> dialogs = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

private:
    using Handler = void (TForm1::*)();

    // Window-wide commands.
    void BitBtn5Click();
    void CloseMiClick();
    void AboutMiClick();

    // Сужение потока.
    void VKonfBtnClick();
    void FindVelorKonfBtnClick();
    void VnSuzhBtnClick();
    // The inlet confusor's look-up, run by its button and by the transition
    // search: the mounting and the two combo boxes' texts to the read-out.
    void VKonfFind();

    // Transition geometry, on the first two pages.
    void D1CBClick();
    void D2CBClick();
    void DiddDCbClick();
    void DiffDCb2Click();
    void KonfGeomRGClick(QGroupBox* radioGroup);
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void VnezSuzhBtnClick();
    void BitBtn6Click();
    // The search of both confusor buttons: it writes the angle and n = l/D into
    // the inputs given and runs their calculator once.
    void searchConfusor(QComboBox& angleInput, QComboBox& ratioInput, Handler calculator);
    // What the sudden-change search of a page reads, asks and writes.
    struct SuddenChange;
    void searchSuddenChange(const SuddenChange& change);
    // Asks whether to go on with sections that look swapped; true for OK.
    bool goesOnDespite(const QString& doubt);

    // Расширение потока.
    void DiffBtnClick();
    void VnRasshBtnClick();

    // Изменение направления потока.
    void BitBtn4Click();
    void OtvRgClick();
    void OtvSaLeChange();
    void KolenoCbChange();
    void KolenoRgClick();
    void KolenoAChange();
    void UtkaBtnClick();
    void UtkaRgClick();
    void UtkaALeChange();
    void UtkaLLeChange();
    // Writes C from the sides once the section is rectangular and both sides
    // are given; whether it did.
    bool showCorrectionOfSides(const QAbstractButton& rectangular, const QLineEdit& sideA,
                               const QLineEdit& sideB, QLineEdit& shownIn);

    void buildPages();
    void fixWindowGeometry();
    void setUpTabOrder();
    void wireCommands();
    void wireContraction();
    void wireGeometry();
    void wireExpansion();
    void wireDirection();

    // Connects a signal to a handler through the guard.
    template <typename Sender, typename Signal>
    void on(Sender* sender, Signal signal, Handler handler) {
        connect(sender, signal, this, [this, handler] { runGuarded(handler); });
    }
    // Runs a handler; a failure that escapes it becomes the general error report.
    void runGuarded(Handler handler);

    std::unique_ptr<Ui::TForm1> m_form;
    std::unique_ptr<Ui::ContractionPage> m_contraction;
    std::unique_ptr<Ui::ExpansionPage> m_expansion;
    std::unique_ptr<Ui::DirectionPage> m_direction;
    std::unique_ptr<Dialogs> m_dialogs;

    // The shape of each transition section, flipped by every click on its round
    // check box; the searches read the check box itself.
    bool m_firstContractionSectionRound = true;
    bool m_secondContractionSectionRound = true;
    bool m_firstExpansionSectionRound = true;
    bool m_secondExpansionSectionRound = true;
};
