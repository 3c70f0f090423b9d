#pragma once

#include "duct/fitting.h"

// A route's or a network's fittings repeat from row to row: those worked out
// on this thread, up to a thousand, are kept with what they were worked out
// from, and a fitting asked again is copied from there. A fitting that fails
// is worked out, and fails, each time.

namespace velor::duct {

// The same as fittingOf(element, texts).
Fitting rememberedFittingOf(Element element, const FittingTexts& texts);

} // namespace velor::duct
