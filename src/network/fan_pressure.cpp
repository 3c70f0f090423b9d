#include "network/fan_pressure.h"

#include "route/row_figures_text.h"

namespace velor::network {

std::optional<route::Diagnostic> fanPressureWarning(const NetworkSummary& summary) {
    if (!fanPressureDoubtful(summary))
        return std::nullopt;
    return route::Diagnostic{
        0, route::Diagnostic::Kind::Warning,
        "давление вентилятора " + route::figureInMessage(summary.mainLoss, route::pressurePlaces) +
            " Па больше " + route::figureInMessage(highestFanPressure, 0) +
            " Па: проверьте единицы — length (м), flow (м³/ч), size (мм), dp (Па)"};
}

} // namespace velor::network
