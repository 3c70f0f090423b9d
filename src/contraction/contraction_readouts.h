#pragma once

#include "contraction/inlet_confusor.h"
#include "lookup/readout.h"

#include <string_view>

// The calculators of the page "Сужение потока" from the texts of their inputs.

namespace velor {

// The window's messages when an input is missing or unreadable ("\r" breaks a line).
inline constexpr std::string_view inletConfusorUnreadable = "Не возможно обработать";
inline constexpr std::string_view confusorInputsMissing =
    "Должны быть известны \rОтношения площадей, большей к меньшей и, \rУгол раскрытия конфузора";
inline constexpr std::string_view suddenContractionRatioMissing =
    "Должно быть известно отношение площадей F2/F1";

// Asks (inletConfusorUnreadable) when either text cannot be read at all
// (empty, no number, beyond range): to the user that is one and the same
// mistake. Later failures throw.
Readout inletConfusorReadout(InletMounting mounting, std::string_view angle,
                             std::string_view relativeLength);

// Asks for both inputs when either text is empty; a text that is no number
// throws, the angle's first.
Readout confusorReadout(std::string_view angle, std::string_view relativeLength);

// Asks for the ratio F2/F1 when it is empty.
Readout suddenContractionReadout(std::string_view areaRatio);

} // namespace velor
