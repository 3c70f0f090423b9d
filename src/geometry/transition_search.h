#pragma once

#include "geometry/section_reading.h"
#include "lookup/readout.h"

#include <optional>
#include <string>
#include <string_view>

// The transition searches from their texts to the texts they write into a
// calculator's inputs. Each search reads its sections first (see
// section_reading.h), asks its question when they look swapped, and only then
// reads the length or angle.

namespace velor {

// The questions before a doubtful search ("\r" breaks a line); only a yes goes on.
inline constexpr std::string_view confusorDoubt =
    "Возможно Вы ошиблись!\rПервое сечение F1 меньше F2\rэто диффузор!\rВсе равно?";
inline constexpr std::string_view diffuserDoubt =
    "Возможно Вы ошиблись!\rПервое сечение F1 больше F2\rэто конфузор!\rВсе равно?";
inline constexpr std::string_view suddenContractionDoubt =
    "Возможно Вы ошиблись!\rПервое сечение F1 меньше F2\rэто расширение потока!\rВсе равно?";
inline constexpr std::string_view suddenExpansionDoubt =
    "Возможно Вы ошиблись!\rПервое сечение F1 больше F2\rэто сужение потока!\rВсе равно?";
// What the sudden-change searches say of any failure of their last step.
inline constexpr std::string_view suddenChangeFailed = "На ноль делить нельзя";

// A contraction that widens; an expansion that narrows.
bool contractionLooksSwapped(const TransitionSections& sections);
bool expansionLooksSwapped(const TransitionSections& sections);

// The length or angle edit's text and what the search mode says it holds.
struct GivenText {
    std::string_view text;
    bool isAngle = false; // "угол->длина"
};

// The confusors' inputs: the angle (the typed text when an angle is given, else
// the angle from the length) goes to showAngle, then n = l/D is returned as its
// text; nothing for an empty given text. A zero narrow end fails after the
// angle was shown.
std::optional<std::string> confusorInputs(const TransitionSections& sections, GivenText given,
                                          const ShowText& showAngle);

// The diffuser's inputs: the angle to showAngle as above (a given angle only
// has to be a number), then F1/F2 returned as its text; nothing for an empty
// given text. A zero second area fails after the angle was shown.
std::optional<std::string> diffuserInputs(const TransitionSections& sections, GivenText given,
                                          const ShowText& showAngle);

// The sudden changes: the narrow area over the wide one, as the page expects
// the sections (contraction: F2/F1, expansion: F1/F2).
enum class SuddenChange { Contraction, Expansion };
struct SuddenRatio {
    double narrow = 0;
    double wide = 0;
    bool looksSwapped() const { return narrow > wide; }
};
SuddenRatio suddenRatioOf(SuddenChange change, const PlainAreas& areas);
// The ratio's text; throws for a zero wide area or a ratio too large to round.
std::string suddenRatioText(const SuddenRatio& ratio);

} // namespace velor
