#pragma once

#include "duct/duct_size.h"
#include "lookup/table_range.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Figures that can be worked out but look wrong: most often a unit mistake
// (m³/s for m³/h, metres for millimetres, radians for degrees). Each check
// adds a warning in Russian that says what it saw and what to look at.

namespace velor::duct {

using Warnings = std::vector<std::string>;

// A flow below 1 m³/h that is not zero: the one its text is told for.
bool flowTooSmall(double flow);
void checkFlow(double flow, std::string_view text, Warnings& warnings);
// A side or diameter below 50 mm or above 5000 mm.
void checkSize(const DuctSize& size, std::string_view text, std::string_view column,
               Warnings& warnings);
// A duct longer than 100 m: a length in cm or mm.
void checkLength(double length, std::string_view text, Warnings& warnings);
// A device's pressure drop below 1 Pa (kPa for Pa) or above 5000 Pa.
void checkPressureDrop(double dp, std::string_view text, Warnings& warnings);
// A typed ζ above 30 (a percentage) or below zero.
void checkZeta(double zeta, std::string_view text, Warnings& warnings);
// A velocity above 40 m/s, or one below 0,1 m/s that is not zero.
void checkVelocity(double velocity, Warnings& warnings);

// A table's input held at an end of its axis: name = text outside (range).
// hint, when given, follows: what the input is made from and in what unit.
// A text that is no number is left to the calculator to fail on.
void checkInTable(std::string_view name, std::string_view text, TableRange range,
                  std::string_view hint, Warnings& warnings);

// A number as messages show it: the general format with the decimal comma.
std::string shownNumber(double value);

} // namespace velor::duct
