#pragma once

#include "lookup/readout.h"

#include <optional>
#include <string>
#include <string_view>

// The calculators of the page "Изменение направления потока" from the texts of
// their inputs. A rectangular section brings the correction C, from its sides
// or as typed; a round one has C = 1.

namespace velor {

inline constexpr std::string_view zElbowRatioMissing = "Должно быть известно отношение l/b";

// The C the side edits write into a calculator's C box once both sides are
// given (see isSideGiven): nothing while either is missing or being typed. A
// given side that is no number throws, a before b.
std::optional<std::string> correctionOfSides(std::string_view sideA, std::string_view sideB);

struct BendTexts {
    std::string_view angle;
    std::string_view radiusRatio; // R/Dэкв as typed or picked
    bool rectangular = false;
    std::string_view sideA;
    std::string_view sideB;
    std::string_view radius;     // R, m
    std::string_view correction; // C as typed
};

// Nothing for an empty angle or R/Dэкв, or for a rectangular section given
// neither by its sides nor by C. Given sides win over a typed C: C comes from
// them and R/Dэкв from R and them; that ratio, rounded, goes to showRatio before
// the look-up, which takes it unrounded.
Readout bendReadout(const BendTexts& texts, const ShowText& showRatio);

struct ElbowTexts {
    std::string_view angle;
    bool rectangular = false;
    std::string_view correction; // the C box's text
};

// The read-out is emptied for an angle failing the elbow's own test; nothing is
// shown, silently, for a rectangular section whose C is not given yet.
Readout sharpElbowReadout(const ElbowTexts& texts);

// l/b as the Z-shaped elbow's list shows it: l converted before b, not rounded.
std::string zElbowRatioText(std::string_view length, std::string_view sideB);

struct ZElbowTexts {
    std::string_view lengthRatio; // l/b as typed or picked
    bool rectangular = false;
    std::string_view correction; // the C box's text
    std::string_view length;     // l, m
    std::string_view sideB;
};

// Asks for l/b when it is empty; nothing, silently, for a rectangular section
// whose C is not given. A rectangular section's l/b comes
// from l and b: it goes to showRatio and the look-up reads it back from there.
Readout zElbowReadout(const ZElbowTexts& texts, const ShowText& showRatio);

} // namespace velor
