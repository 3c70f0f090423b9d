#pragma once

#include "lookup/readout.h"

#include <QString>

#include <string>
#include <string_view>

class QComboBox;
class QLineEdit;

// The bridge between a control's text and the core's texts.

// A control's text as the core reads it (UTF-8).
std::string textOf(const QComboBox& comboBox);
std::string textOf(const QLineEdit& edit);

// A core text (UTF-8) for a control or a message box.
QString message(std::string_view text);

// Writes what a calculator shows into its read-out: the coefficient's text, or
// an empty read-out; a calculator that stopped leaves it as it was.
void showReadout(const velor::Readout& readout, QLineEdit& shownIn);
