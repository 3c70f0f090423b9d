#pragma once

class QGroupBox;

// A radio group is a titled group box whose radio buttons are its items, in the
// order the form made them. The index of the checked item, or -1 when none is.
int selectedItem(const QGroupBox& radioGroup);
