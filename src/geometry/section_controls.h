#pragma once

#include "geometry/section_reading.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
namespace Ui {
class ContractionPage;
class ExpansionPage;
} // namespace Ui

// The controls that describe one section of a transition, laid out alike on
// both pages: a diameter, or the sides h and b in its place, and the round check box.
struct SectionControls {
    QCheckBox* round;
    QLabel* diameterCaption;
    QComboBox* diameter;
    QLabel* hCaption;
    QLineEdit* h;
    QLabel* bCaption;
    QLineEdit* b;
};

SectionControls contractionFirstSection(const Ui::ContractionPage& page);
SectionControls contractionSecondSection(const Ui::ContractionPage& page);
SectionControls expansionFirstSection(const Ui::ExpansionPage& page);
SectionControls expansionSecondSection(const Ui::ExpansionPage& page);

// Flips the section between round and rectangular by its shape flag; the texts
// stay as they are, also while hidden or disabled.
void switchShape(const SectionControls& section, bool& round);

// What the searches read: the check box's own state (checked is round) and the texts.
velor::SectionTexts textsOf(const SectionControls& section);

// The item of a radio group that is selected: the index of its checked radio
// button in the order they were made, or -1 when none is.
int selectedItem(const QGroupBox& radioGroup);
