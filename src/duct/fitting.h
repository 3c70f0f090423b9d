#pragma once

#include "duct/duct_size.h"
#include "duct/element.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A fitting's coefficient from a route row, worked out by the window's own
// calculators and searches: its table inputs as typed, or its sections.

namespace velor::duct {

// A row's texts for a fitting; numbers already with the decimal comma.
struct FittingTexts {
    std::optional<DuctSize> size;  // where the flow enters
    std::optional<DuctSize> size2; // where it leaves a transition
    std::string_view length;
    std::string_view angle;
    std::string_view n;
    std::string_view radius;
    std::string_view correction; // C
    std::string_view mounting;   // "flush" or "free"
    std::string_view shape;      // "round" or "rect", for a fitting without a size
    std::string_view zeta;       // the coefficient of "other"
};

// A text a search or a derivation wrote into a calculator's input, captioned
// as the window captions that input.
struct Derived {
    std::string_view caption;
    std::string text;
};

struct Fitting {
    std::string coefficient; // К.М.С., exactly as the window shows it
    std::vector<Derived> derived;
    // The window's questions about sections that look swapped: the row is
    // worked out as if the user had said yes, and told.
    std::vector<std::string> warnings;
};

// Throws RowError for what the route lacks, velor::Failure for what the
// calculators fail on (the window's general error report).
Fitting fittingOf(Element element, const FittingTexts& texts);

} // namespace velor::duct
