/*
 * Builds the file-wide warning for a main-direction loss above what a ventilation fan develops,
 * naming the units whose mistake would explain it.
 */
#include "network/fan_pressure.h"

#include "duct/row_figures_text.h"

namespace velor::network {

std::optional<table::Diagnostic> fanPressureWarning(const NetworkSummary& summary) {
    if (!fanPressureDoubtful(summary))
        return std::nullopt;
    // The loss is printed with its pressure places and the 5000 Pa limit with none.
    return table::Diagnostic{
        0, table::Diagnostic::Kind::Warning,
        "давление вентилятора " + duct::figureInMessage(summary.mainLoss, duct::pressurePlaces) +
            " Па больше " + duct::figureInMessage(highestFanPressure, 0) +
            " Па: проверьте единицы — length (м), flow (м³/ч), size (мм), dp (Па)"};
}

} // namespace velor::network
