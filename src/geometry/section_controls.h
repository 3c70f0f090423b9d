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

// Whether the search mode "угол->длина" is chosen: the length or angle edit
// then holds the angle; otherwise ("длина->угол") it holds the length.
bool angleIsGiven(const QGroupBox& searchMode);
