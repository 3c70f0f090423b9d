/*
 * Gathers each transition section's seven widgets from the two pages and works on them.
 * switchShape toggles a section between round and rectangular. textsOf reads a section for the
 * searches, and angleIsGiven reads a search-mode group. switchShape flips only the caller's flag
 * while textsOf reads the check box itself; the click handlers keep the two in step by calling
 * switchShape on each click.
 */
#include "geometry/section_controls.h"

#include "shell/radio_group.h"
#include "ui_contraction_page.h"
#include "ui_expansion_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

SectionControls contractionFirstSection(const Ui::ContractionPage& page) {
    // Arguments follow the struct's field order: the round box, the diameter caption and box, the
    // h caption and edit, then the b caption and edit.
    return {page.D1CB,   page.D1Lb,     page.DiffD1, page.h1EditLb,
            page.h1Edit, page.b1EditLb, page.b1Edit};
}

SectionControls contractionSecondSection(const Ui::ContractionPage& page) {
    return {page.D2CB,   page.D2Lb,     page.DiffD2, page.h2EditLb,
            page.h2Edit, page.b2EditLb, page.b2Edit};
}

SectionControls expansionFirstSection(const Ui::ExpansionPage& page) {
    return {page.DiddDCb, page.Label3,    page.DiffD1Cb, page.DiffHLeLb,
            page.DiffHLe, page.DiffBLeLb, page.DiffBLe};
}

SectionControls expansionSecondSection(const Ui::ExpansionPage& page) {
    return {page.DiffDCb2, page.Label2,     page.DiffD2Cb, page.DiffH2LeLb,
            page.DiffH2Le, page.DiffB2LeLb, page.DiffB2Le};
}

void switchShape(const SectionControls& section, bool& round) {
    // A labelled edit's caption goes with its edit.
    const bool becomesRound = !round;
    // The b side is only disabled, never hidden, while the diameter and h swap visibility with
    // each other.
    section.bCaption->setEnabled(!becomesRound);
    section.b->setEnabled(!becomesRound);
    round = becomesRound;
    section.diameterCaption->setVisible(becomesRound);
    section.diameter->setVisible(becomesRound);
    section.hCaption->setVisible(!becomesRound);
    section.h->setVisible(!becomesRound);
}

velor::SectionTexts textsOf(const SectionControls& section) {
    return {section.round->isChecked(), section.diameter->currentText().toStdString(),
            section.h->text().toStdString(), section.b->text().toStdString()};
}

bool angleIsGiven(const QGroupBox& searchMode) {
    constexpr int angleToLengthItem = 0;
    return selectedItem(searchMode) == angleToLengthItem;
}
