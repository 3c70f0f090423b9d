#pragma once

#include "expansion/diffuser.h"
#include "lookup/readout.h"

#include <string_view>

// The calculators of the page "Расширение потока" from the texts of their inputs.

namespace velor {

inline constexpr std::string_view suddenExpansionRatioMissing =
    "Должно быть известно отношение площадей F1/F2";

// An input being retyped is no error: for an empty text the read-out is emptied.
// A text that is no number throws, the angle's first.
Readout diffuserReadout(DiffuserSection section, std::string_view angle,
                        std::string_view areaRatio);

// Asks for the ratio F1/F2 when it is empty.
Readout suddenExpansionReadout(std::string_view areaRatio);

} // namespace velor
