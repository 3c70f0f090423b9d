#pragma once

#include "network/network_run.h"
#include "table/diagnostics.h"

#include <optional>

// A fan's pressure no ventilation fan develops: a network given in the wrong
// units (lengths in mm, flows in m³/s as m³/h, dp in kPa...) is worked out
// all the same, and only this figure shows it.

namespace velor::network {

inline constexpr double highestFanPressure = 5000; // Pa

constexpr bool fanPressureDoubtful(const NetworkSummary& summary) {
    return summary.mainLoss > highestFanPressure;
}

// A warning for the file as a whole, when the pressure is doubtful.
std::optional<table::Diagnostic> fanPressureWarning(const NetworkSummary& summary);

} // namespace velor::network
